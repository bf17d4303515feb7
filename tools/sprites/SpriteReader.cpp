/*
 * Builds one `Sprite` from its file, statement by statement, and then checks it as a whole.
 * Patterns can be drawn as rows, derived from earlier ones or taken over from another entry, which
 * the caller's lookup supplies. `stated_` remembers the line of each statement: it refuses
 * repeats, shows whether the size is known yet, and lets the closing checks name the right line.
 * Those checks wait for the end of the file because settings, patterns and motions may refer to
 * things that come later.
 */
#include "sprites/SpriteReader.h"

#include <map>
#include <ranges>

#include "game/keys.h"
#include "game/utils/SpriteEntry.h"
#include "game/utils/atlasLayout.h"
#include "runtime/display/MaxRects.h"
#include "sprites/MotionReader.h"
#include "sprites/PictureReader.h"

namespace velmor::sprites {
namespace {

constexpr int kMaxId = 255;
constexpr int kMaxSide = 128;
/// The game reads no more patterns, and no more motions, of one entry.
constexpr int kMaxPerEntry = 99;

const std::vector<std::string> kGroups = {"VELMOR", "TALVERN",      "OTHER",
                                          "KORVIN", "TORVALENDRIX", "TEMBRO"};
const std::vector<std::string> kKinds = {"ITEM", "ENEMY", "HERO", "BG", "EFFECT", "OTHER", "BONUS"};

/// The game draws frames of one key once. It joins the fields without separators, so two
/// different frames can collide.
std::string frameKey(const Frame& frame) {
    // The pattern "a" shifted by 1,11 and by 11,1 gives "a00111" both times. Repeat count and
    // sound are left out, as they do not change the drawing.
    return frame.pattern + (frame.mirrored ? '1' : '0') + (frame.flipped ? '1' : '0') +
           std::to_string(frame.shift.x) + std::to_string(frame.shift.y);
}

template <class Item>
void replaceOrAppend(std::vector<Item>& items, Item item) {
    // A replaced item keeps its place, so overriding one taken over by "like" does not change the
    // order.
    if (auto* taken = findNamed(items, item.name)) {
        *taken = std::move(item);
    } else {
        items.push_back(std::move(item));
    }
}

class SpriteReader {
public:
    SpriteReader(const std::filesystem::path& file, const EntryLookup& lookUpEntry)
        : source_(file), lookUpEntry_(lookUpEntry) {
        // Set before any statement is read, since the thumbnail's check compares it.
        sprite_.name = file.stem().string();
    }

    Sprite read() {
        while (!source_.done()) readStatement(source_.next());
        for (const char* required : {"id", "size", "group", "kind", "thumbnail"}) {
            if (!stated_.contains(required)) source_.fail(quote(required) + " is missing");
        }
        checkCounts();
        // The thumbnail may be stated before its pattern, so the name can only be looked up now.
        if (sprite_.thumbnail) checkStored(stated_.at("thumbnail"), *sprite_.thumbnail);
        // Comes before the fit, which tells frames apart by key alone and so needs keys that stand
        // for one drawing each.
        checkFrames();
        checkFramesFit();
        // This empties the reader, so `read` can be called only once.
        return std::move(sprite_);
    }

private:
    void readStatement(Line line) {
        const std::string keyword = line.word("a statement");
        // These two and motions enter themselves in `stated_` with their names, as a file may have
        // many of them. The other statements go in under the bare keyword, once each.
        if (keyword == "pattern" || keyword == "part")
            return readPattern(line, keyword == "pattern");
        if (keyword == "motion") return addMotion(line);
        state(line, keyword);
        readSetting(line, keyword);
        line.expectDone();
    }

    void readSetting(Line& line, const std::string& keyword) {
        if (keyword == "id") {
            sprite_.id = line.number("an id", 1, kMaxId);
        } else if (keyword == "size") {
            sprite_.width = line.number("a width", 1, kMaxSide);
            sprite_.height = line.number("a height", 1, kMaxSide);
        } else if (keyword == "group") {
            sprite_.group = line.oneOf(kGroups);
        } else if (keyword == "kind") {
            sprite_.kind = line.oneOf(kKinds);
        } else if (keyword == "escaped") {
            // "patterns" is required and "motions" may follow it; motions cannot be escaped alone.
            line.oneOf({"patterns"});
            sprite_.patternsEscaped = true;
            sprite_.motionsEscaped = line.accept("motions");
        } else if (keyword == "thumbnail") {
            // "none" is tried first, so a pattern of that name cannot be the thumbnail.
            if (!line.accept("none")) {
                sprite_.thumbnail = line.name("a pattern's name");
            } else if (sprite_.name != keys::mist) {
                line.fail("only " + quote(keys::mist) + " may have no thumbnail");
            }
            sprite_.thumbnailMarked = !line.accept("unmarked");
        } else if (keyword == "like") {
            readLike(line);
        } else {
            // A picture stops after its stated height, so a surplus row arrives here as a
            // statement. Hence the second half of the message.
            line.fail("unknown statement, or a row too many: " + quote(keyword));
        }
    }

    void readPattern(Line& line, bool stored) {
        const std::string name = line.name("a pattern's name");
        // Patterns and parts share this key, so one file cannot use a name for both.
        state(line, "pattern " + name);
        requireSize(line);
        // A line that ends after the name is followed by rows; otherwise "=" and a derivation must
        // come next.
        Picture picture = line.done() ? readRows(source_, line, sprite_.width, sprite_.height)
                                      : readDerived(line);
        // `state` has refused a second pattern of this name in the file, so one that is replaced
        // here came from "like". Its picture was still there for the derivation, which lets a
        // pattern be built from the version it replaces.
        replaceOrAppend(sprite_.patterns, {name, std::move(picture), stored});
    }

    Picture readDerived(Line& line) {
        line.oneOf({"="});
        const Picture original = pictureNamed(line, line.word("a pattern"));
        return fitted(line, readTransform(line)(original));
    }

    void readLike(Line& line) {
        requireSize(line);
        const Sprite& model = lookUpEntry_(line, line.name("an entry's name"));
        // Read once and applied to each pattern of the model, so the rows of a closing patch are
        // used for all of them.
        const Transform transform = readTransform(line);
        for (const auto& [name, picture, stored] : model.patterns) {
            // Patterns with other names may stand above. One with the same name would leave two
            // entries, of which `findNamed` sees only the first.
            if (findNamed(sprite_.patterns, name))
                line.fail("pattern " + name + R"( must come after "like")");
            sprite_.patterns.push_back({name, fitted(line, transform(picture)), stored});
        }
        // The model's motions replace the whole list, so any read before would be lost.
        if (!sprite_.motions.empty()) line.fail(R"(motions must come after "like")");
        sprite_.motions = model.motions;
    }

    void addMotion(Line& line) {
        Motion motion = readMotion(line);
        state(line, "motion " + motion.name);
        replaceOrAppend(sprite_.motions, std::move(motion));
    }

    Transform readTransform(Line& line) {
        return readSteps(source_, line, std::bind_front(&SpriteReader::pictureNamed, this));
    }

    Picture pictureNamed(const Line& line, const std::string& reference) const {
        // Taken before the lookup, so "blank" means a clear picture of the entry's size even if a
        // pattern has that name.
        if (reference == "blank") return Picture(sprite_.width, sprite_.height);
        // Names hold no dots, so one can only separate entry and pattern: "hero.walk" is the
        // pattern "walk" of the entry "hero". Without a dot the name is sought among the patterns
        // read so far, hence "above" in the message.
        const auto dot = reference.find('.');
        const bool own = dot == std::string::npos;
        const Sprite& owner = own ? sprite_ : lookUpEntry_(line, reference.substr(0, dot));
        const Pattern* pattern =
            findNamed(owner.patterns, own ? reference : reference.substr(dot + 1));
        if (!pattern) line.fail("there is no pattern " + quote(reference) + (own ? " above" : ""));
        return pattern->picture;
    }

    // Padding adds only clear pixels, so a lower count of opaque ones shows that cropping cut into
    // the drawing. Pixels that a step has already pushed out are not noticed, since the count
    // starts from its result.
    Picture fitted(const Line& line, const Picture& picture) const {
        Picture result = picture.resized(sprite_.width, sprite_.height);
        if (result.opaquePixels() != picture.opaquePixels())
            line.fail("the picture does not fit the entry's size");
        return result;
    }

    void state(const Line& line, const std::string& what) {
        // `emplace` leaves an existing entry alone, so the first line stays recorded.
        if (!stated_.emplace(what, line).second) line.fail(quote(what) + " is repeated");
    }

    void requireSize(const Line& line) const {
        if (!stated_.contains("size")) line.fail(R"("size" must come before the pictures)");
    }

    void checkCounts() const {
        // Parts are not counted, so an entry may have 99 patterns and further parts.
        const auto stored = std::ranges::count_if(sprite_.patterns, &Pattern::stored);
        if (stored > kMaxPerEntry || std::ssize(sprite_.motions) > kMaxPerEntry) {
            source_.fail("more than " + std::to_string(kMaxPerEntry) + " patterns or motions");
        }
    }

    void checkStored(const Line& line, const std::string& name) const {
        const Pattern* pattern = findNamed(sprite_.patterns, name);
        if (!pattern) line.fail("there is no pattern " + quote(name));
        if (!pattern->stored) line.fail(quote(name) + " is a part, not a pattern");
    }

    /// Where the motion was written, or taken from another entry.
    const Line& lineOf(const Motion& motion) const {
        // A motion that replaces one of the model's has a line of its own. One without can only
        // have come from "like", so that statement exists.
        const auto own = stated_.find("motion " + motion.name);
        return own != stated_.end() ? own->second : stated_.at("like");
    }

    void checkFrames() const {
        // The first drawing seen under each key. Frames may share a key as long as they look the
        // same.
        std::map<std::string, Picture> drawings;
        for (const Motion& motion : sprite_.motions) {
            const Line& line = lineOf(motion);
            for (const Frame& frame : motion.frames) {
                // Must come before `draw`, which needs the pattern to exist.
                checkStored(line, frame.pattern);
                const Picture drawing = sprite_.draw(frame);
                // For a new key `emplace` gives back the drawing just added, which equals itself;
                // for a known one, the earlier drawing.
                if (drawings.emplace(frameKey(frame), drawing).first->second != drawing) {
                    line.fail("two different frames share the key " + quote(frameKey(frame)));
                }
            }
        }
    }

    /// Packs the frames that the game draws, in the order in which it draws them.
    void checkFramesFit() const {
        struct Drawing {
            std::string key;
            const Motion* firstShownIn;
        };
        // A vector rather than a set, because the order decides which frames are left out.
        std::vector<Drawing> distinct;
        for (const Motion& motion : sprite_.motions) {
            // Frames beyond the first `kMostFrames` of a motion claim no room in the atlas.
            for (const Frame& frame : motion.frames | std::views::take(kMostFrames)) {
                std::string key = frameKey(frame);
                if (!std::ranges::count(distinct, key, &Drawing::key)) {
                    distinct.push_back({std::move(key), &motion});
                }
            }
        }
        const rt::Size frame = sprite_.drawnSize();
        const AtlasLayout layout = motionAtlas(static_cast<int>(distinct.size()), frame);
        rt::MaxRects atlas(layout.size, layout.padding);
        // The frames are all of one size, so none after the first left out finds room either.
        auto left = distinct.begin();
        while (left != distinct.end() && atlas.place(frame)) ++left;
        // Also the way out for an entry without motions, where nothing needs placing.
        if (left == distinct.end()) return;
        lineOf(*left->firstShownIn)
            .fail("only " + std::to_string(left - distinct.begin()) + " of the entry's " +
                  std::to_string(distinct.size()) + " distinct frames fit its atlas of " +
                  std::to_string(layout.size.width) + " x " + std::to_string(layout.size.height) +
                  "; " + quote(left->key) + " is the first left out");
    }

    Source source_;
    // Only a reference, so the caller's function must outlive the reader. In `readSprite` the
    // reader is gone before the call returns.
    const EntryLookup& lookUpEntry_;
    Sprite sprite_;
    /// Where each setting, pattern and motion of this file stands.
    std::map<std::string, Line> stated_;
};

}  // namespace

Sprite readSprite(const std::filesystem::path& file, const EntryLookup& lookUpEntry) {
    return SpriteReader(file, lookUpEntry).read();
}

}  // namespace velmor::sprites
