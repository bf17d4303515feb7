/*
 * Keeps one clip's choices, the hidden names and replaced texts, apart from the `Artwork` that it
 * shares with other clips. To draw, it asks the artwork for the view that matches `hidden_` and
 * writes the texts over its shapes. Frames are ordinary named children, so changing frame is only
 * a change to the hidden set.
 */
#include "runtime/art/ArtClip.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/art/Artwork.h"

namespace rt {
namespace {

using Texts = std::map<std::string, std::string>;

// Takes the areas by value because the view they come from is cached and shared; one clip's texts
// must not show up in another.
std::vector<TextArea> filledIn(std::vector<TextArea> areas, const Texts& texts) {
    for (TextArea& area : areas) {
        if (const auto found = texts.find(area.name); found != texts.end()) {
            area.text = found->second;
        }
    }
    return areas;
}

void drawTexts(const Artwork::View& view, const Texts& texts, Bitmap& target) {
    for (const TextArea& area : filledIn(view.texts, texts)) area.drawInto(target);
}

// `right` and `bottom` are exclusive: covered columns 3 to 5 give left 3, right 6 and width 3. If
// no pixel is covered, `right` stays 0 and the result is an empty rectangle.
PixelRect coveredArea(const Bitmap& bitmap) {
    int left = bitmap.width(), top = bitmap.height(), right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.at(x, y) >> 24 == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

}  // namespace

ArtClip::ArtClip(std::shared_ptr<const Artwork> artwork) : artwork_(std::move(artwork)) {
    if (!artwork_->frameLabels().empty()) gotoAndStop(artwork_->frameLabels().front());
}

int ArtClip::width() const {
    return artwork_->size().width;
}

int ArtClip::height() const {
    return artwork_->size().height;
}

void ArtClip::requireChild(std::string_view child) const {
    if (!artwork_->hasChild(child)) {
        throw std::invalid_argument("the clip has nothing named " + std::string(child));
    }
}

void ArtClip::gotoAndStop(std::string_view label) {
    requireChild(label);
    for (const std::string& frame : artwork_->frameLabels()) setVisible(frame, frame == label);
}

void ArtClip::setVisible(std::string_view child, bool visible) {
    requireChild(child);
    if (visible) {
        hidden_.erase(std::string(child));
    } else {
        hidden_.emplace(child);
    }
}

void ArtClip::setText(std::string_view child, std::string_view text) {
    requireChild(child);
    // A text set on a hidden child is kept and appears once the child is shown.
    texts_[std::string(child)] = text;
}

bool ArtClip::textsFit() const {
    return std::ranges::all_of(filledIn(artwork_->view(hidden_).texts, texts_), &TextArea::fits);
}

void ArtClip::drawInto(Bitmap& target) const {
    const Artwork::View& view = artwork_->view(hidden_);
    target.draw(view.shapes, 0, 0);
    drawTexts(view, texts_, target);
}

Bitmap ArtClip::toBitmap() const {
    const Artwork::View& view = artwork_->view(hidden_);
    Bitmap bitmap = view.shapes;
    drawTexts(view, texts_, bitmap);
    return bitmap;
}

ArtClip::Cutout ArtClip::cutOut(std::string_view child) const {
    // Works on a copy, so that revealing the child leaves this clip's own hidden set as it was.
    ArtClip shown = *this;
    shown.setVisible(child, true);
    const Artwork::View& view = artwork_->view(shown.hidden_, std::string(child));
    Bitmap alone = view.shapes;
    drawTexts(view, texts_, alone);

    const PixelRect area = coveredArea(alone);
    Cutout cutout{Bitmap(area.width, area.height), {1.0 * area.x, 1.0 * area.y}};
    // The negative offset brings the covered area to the origin: with `area` at 10, 20, pixel 10,
    // 20 lands on 0, 0.
    cutout.bitmap.copy(alone, -area.x, -area.y);
    return cutout;
}

}  // namespace rt
