/*
 * Lays out the hint paper from two tables, one of pictures and one of text lines, both matched by
 * floor number. `showHint` discards the previous contents, draws the paper and its close button,
 * and lets `addClue` add the floor's rows. `screen` is built once and afterwards only attached and
 * detached, and the button's position is kept for `chkClose`.
 */
#include "game/gameMain/pages/hintManager.h"

#include <numbers>

#include "game/gameMain/scene/scMain.h"
#include "game/utils/fontManager.h"
#include "runtime/text/TextField.h"

namespace velmor {
namespace {

constexpr rt::Point kMiddle{MainView::w / 2, MainView::h / 2};
constexpr double kCloseRadius = 70;

struct Picture {
    unsigned floor;
    int dx;
    int dy;
    Key entry;
    int degrees = 0;
};

// Offsets here are in art pixels, unlike those of `kLines`. Rows are drawn in table order, so on
// floor 14 `bluewow` lies over `redwow`.
constexpr Picture kPictures[] = {
    {1, -15, 0, keys::greenslime}, {1, 0, 0, keys::greenslime},
    {1, 15, 0, keys::greenslime},  {2, -8, 0, keys::blackslime},
    {2, 8, 0, keys::blackslime},   {7, 0, 0, keys::kelthumbnail, 180},
    {12, -17, 0, keys::roper1},    {12, 0, 0, keys::roper2},
    {12, 17, 0, keys::roper3},     {14, -1, -1, keys::redwow},
    {14, 1, 1, keys::bluewow},     {20, -16, 0, keys::nerith},
    {20, 0, -15, keys::redcl},     {20, 0, 0, keys::bluecl},
    {20, 0, 15, keys::greencl},    {20, 16, 0, keys::kelthumbnail2},
};

struct Line {
    unsigned floor;
    int offset;
    std::string_view text;  ///< Empty for the next word of the attempt's answer.
};

// The empty rows take the answer's words in turn: floor 6 uses the first, and floor 11 the first
// three from top to bottom.
constexpr Line kLines[] = {
    {6, -40, ""},         {6, 0, "WO"},        {6, 40, "HAKAISEYO!"}, {10, 0, "5 - 3 = ?"},
    {11, -30, ""},        {11, 0, ""},         {11, 30, ""},          {15, 0, "X"},
    {18, -35, "DORODOR"}, {18, -5, "ODORODO"}, {18, 25, "ODORODO"},   {18, 55, "RODOROD"},
};

std::string capitals(Key key) {
    std::string text(key);
    for (char& letter : text) letter = static_cast<char>(std::toupper(letter));
    return text;
}

}  // namespace

hintManager::hintManager(MainView& root, scMain& scene) : m(root), p(scene) {
    screen.make<rt::Quad>(m.w, m.h, 0x000000).setAlpha(0.2);
    contents = &screen.make<rt::Container>();
}

void hintManager::showHint(unsigned n) {
    visible = true;
    // Attached anew at each showing, so that the paper lies above what the root has gained since.
    m.addChild(screen);
    m.runtime.discardChildren(*contents);
    addImg(-21, 0, keys::hint0);
    addImg(21, 0, keys::hint0, 180).x -= 1;  // The halves overlap, so that no seam can show.
    closePoint_ = addImg(39, -30, keys::closeButton).position();
    // The carried paper has no rows of its own number and borrows those of the last floor.
    addClue(n == kCarriedPaper ? floors::last : n);
}

void hintManager::addClue(unsigned n) {
    const bool hasClue = std::ranges::count(kPictures, n, &Picture::floor) ||
                         std::ranges::count(kLines, n, &Line::floor);
    if (hasClue && n != floors::last) addHeader();
    for (const auto& [floor, dx, dy, entry, degrees] : kPictures) {
        if (floor == n) addImg(dx, dy, entry, degrees);
    }
    // Starts again at the first word on each call. The answer must hold at least as many words as
    // the floor has empty rows, since the iterator is not checked.
    auto answer = p.effect.flagBlasterKind.begin();
    for (const auto& [floor, offset, text] : kLines) {
        if (floor == n) addTxt(offset, text.empty() ? capitals(*answer++) : std::string(text));
    }
}

void hintManager::addHeader() {
    addImg(-12, -23, keys::treasure);
    // `addTxt` wants stage pixels, so the art offset is converted to put the word level with the
    // picture.
    addTxt(dots(-23), "  HINT");
}

void hintManager::addTxt(int offset, std::string_view text) {
    constexpr int kHeight = 40;
    constexpr rt::Rgb kInk = 0x663300;
    // Places the middle of the line at `offset` from the middle of the screen: with a height of
    // 800 and an offset of -30 the top is 350 and the middle 370.
    contents->add(m.font->createBitmapFontText(std::string(text), m.w, kHeight, kInk, 0,
                                               (m.h - kHeight) / 2 + offset));
}

rt::DisplayObject& hintManager::addImg(int dx, int dy, Key key, int degrees) {
    auto& image = contents->make<rt::Image>(m.ico->getTexture(key), kMiddle + dots(dx, dy));
    // With the pivot in the centre, the offsets place the image's middle and a rotation turns it
    // on the spot.
    image.centerPivot();
    image.rotation = degrees * std::numbers::pi / 180;
    return image;
}

void hintManager::chkClose(rt::Point at) {
    const rt::Point away = rt::Point{std::trunc(at.x), std::trunc(at.y)} - closePoint_;
    // A point 42 across and 56 down is exactly 70 away and does not close the paper.
    if (std::hypot(away.x, away.y) < kCloseRadius) hideHint();
}

void hintManager::hideHint() {
    visible = false;
    screen.removeFromParent();
}

}  // namespace velmor
