/*
 * Builds the title page and turns touches on it into the start of a game or a call to the game
 * services. The constructor adds the background, the figures, the item strip and the title art,
 * then the two texts. A touch on NEW GAME goes to eTouchStart, which sets isSelected in the
 * scTitle and plays a sound armed with flow::newGame. While isSelected is set, further touches
 * there are ignored; initTextColor clears it.
 */
#include "game/menu/title/scTitle_main.h"

#include <cmath>

#include "game/gameMain/board/wallManager.h"
#include "game/main.h"
#include "game/menu/screenParts.h"
#include "game/menu/title/scTitle.h"
#include "game/uiUtility.h"
#include "game/utils/clipUtility.h"
#include "game/utils/fontManager.h"
#include "game/utils/iconManager.h"
#include "game/utils/sndManager.h"

namespace velmor {
namespace {

constexpr int kDot = MainView::dotSize;
constexpr int imageY = kDot == 3 ? 60 : 120;  ///< Where the board lies.
constexpr TouchBand kAchievementsBand{366, 414};

struct Figure {
    Key entry;
    int column;
    int row;
    int dx = 0;  ///< In art pixels.
    int dy = 0;

    // Cells are 24 art pixels apart, and the offsets are added before scaling to screen pixels. At
    // a dot size of 3, column 2 and row 0 with offsets -4 and -3 give x = 3 * (10 - 4 + 48) = 162
    // and y = 3 * (7 - 3 + 0) + 60 = 72.
    constexpr rt::Point position() const {
        return {1.0 * kDot * (10 + dx + 24 * column), 1.0 * kDot * (7 + dy + 24 * row) + imageY};
    }
};

constexpr Figure kTableau[] = {
    {keys::kelthumbnail2, 1, 2},
    {keys::nerith, 2, 2},
    {keys::blommet, 2, 0, -4, -3},
    {keys::greenslime, 1, 0, -4, -3},
    {keys::wizard, 1, 1},
    {keys::carmuth, 2, 1},
    {keys::nostrel, 0, 4, 0, -1},
    {keys::scorvin, 0, 0, -4, -3},
    {keys::kanameishi, 3, 0},
    {keys::baba, 3, 4, -5, -1},
    {keys::roper1, 2, 4, 0, -2},
    {keys::velmor, 1, 4, 0, -2},
    {keys::sucubus, 0, 3},
    {keys::bluewow, 3, 3},
    {keys::redknight, 3, 1, -2, -2},
    {keys::brask, 0, 1, -2, 0},
    {keys::treasure, 0, 2},
    {keys::key, 1, 3},
    {keys::door, 2, 3},
    {keys::hintPaper, 3, 2},
};

constexpr Key kStripItems[] = {keys::matokku,     keys::jetboots, keys::dragonsword, keys::redshild,
                               keys::hyperhelmet, keys::puffsuit, keys::merrowin};

}  // namespace

scTitle_main::scTitle_main(MainView& root, scTitle& title)
    : Screen(*root.theme), m(root), p(title) {
    addBlackBackground(*this);
    addTableau();
    addItemStrip();
    addTitleArt();
    txtNewGame = &add(m.font->createBitmapFontText("NEW GAME", m.w, 50, textColors::white, 0, 290));
    txtNewGame->touched.connect(life().bind([this](rt::Touch touch) { eTouchStart(touch); }));
    txtSize = &add(m.font->createBitmapFontText("", 300, 80, textColors::white, 10, 200));
}

void scTitle_main::addTableau() {
    add(wallManager(m).getBackground(false)).y = imageY;
    for (const Figure& figure : kTableau) {
        make<rt::Image>(m.ico->getTexture(figure.entry), figure.position());
    }
}

void scTitle_main::addItemStrip() {
    // A bottom colour of 0 is a real black here, so the strip fades from grey to black; leaving
    // the argument out would make it flat.
    add(m.fu->createQuad(m.w, 20 * kDot, 0, m.h - 25 - 18 * kDot, 0x555555, 0)).setAlpha(0.7);
    rt::Point at{0, MainView::h - 27 - 16 * kDot};
    for (const Key item : kStripItems) {
        make<rt::Image>(m.ico->getTexture(item), at);
        // Icons advance by 17 dots: at a dot size of 3 they start at x = 0, 51, 102 and so on, the
        // seventh at 306.
        at.x += 17 * kDot;
    }
}

void scTitle_main::addTitleArt() {
    rt::ArtClip art = m.su->newClip("mcTitle");
    // The button's visibility is settled before the image is taken from the clip.
    art.setVisible("btGoogle", m.m->isAndroid());
    rt::Image& image = add(m.su->getImageFromClip(art));
    image.touched.connect(life().bind([this](rt::Touch touch) { eTouch(touch); }));
}

void scTitle_main::initTextColor() {
    txtNewGame->setColor(textColors::white);
    p.isSelected = false;
}

void scTitle_main::eTouchStart(rt::Touch touch) {
    if (touch.phase != rt::TouchPhase::Began || p.isSelected) return;
    // Set before anything else happens, so a second touch cannot start the game twice.
    p.isSelected = true;
    // Old sounds go first; after playArmed this call would remove the new one too.
    m.snd->removeAllSound();
    txtNewGame->setColor(textColors::green);
    // An odd count plays thanks and an even one credit, so 3 gives thanks and 4 gives credit. Both
    // carry the same flow event. The count is read before countPlay is called.
    if (m.m->playCnt % 2 == 1) {
        m.snd->playArmed(sounds::thanks, 15, flow::newGame);
    } else {
        m.snd->playArmed(sounds::credit, 8, flow::newGame);
    }
    countPlay(*m.m);
}

void scTitle_main::eTouch(rt::Touch touch) {
    if (touch.phase != rt::TouchPhase::Began) return;
    // Only the height of the touch is tested, so any x on the art will do. The fraction is dropped
    // first: 413.9 is tested as 413.
    if (kAchievementsBand.contains(std::trunc(touch.at.y))) m.m->exeGooglePlay(services::title);
}

}  // namespace velmor
