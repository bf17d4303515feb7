/*
 * Reads pictures written as rows of palette characters, and the steps that derive one picture from
 * another. Steps are parsed completely into functions before any is applied, so faults in them are
 * reported while their line is at hand, and one `Transform` can serve many pictures. The functions
 * own copies of the colours, offsets and pictures they use, because they outlive the reading of
 * the line.
 */
#include "sprites/PictureReader.h"

#include "game/palette.h"

namespace velmor::sprites {
namespace {

constexpr int kMaxOffset = 99;

void checkColours(const Line& line, std::string_view text) {
    for (const char c : text) {
        if (c == kTransparentPixel)
            line.fail(R"(write "." for a clear pixel or "e" for black, not "0")");
        if (c != Picture::kClear && !paletteColor(c))
            line.fail(quote({&c, 1}) + " is not in the palette");
    }
}

void checkWidth(const Line& line, const std::string& row, int width) {
    if (std::ssize(row) == width) return;
    line.fail("the row is " + std::to_string(row.size()) + " pixels wide, not " +
              std::to_string(width));
}

// A second word means that the line is no row but probably the next statement. The caller's
// message about missing rows then tells more than a complaint about the word.
std::string readRow(Line& line, const std::string& otherwise) {
    std::string row = line.word("a row");
    if (!line.done()) line.fail(otherwise);
    return row;
}

Picture readPatch(Source& source, const Line& header) {
    const std::string unclosed = R"(the patch has no "end")";
    std::vector<std::string> rows;
    while (!source.done()) {
        Line line = source.next();
        // "end" counts only after a first row, because `Picture` needs one; as the first line it
        // is read as pixels. Later it closes the patch, so a row cannot be spelt "end" there.
        if (!rows.empty() && line.accept("end")) return Picture(rows);
        // A copy, since the erasing pixels are taken out below only for the colour check. The
        // stored row keeps them.
        std::string row = rows.emplace_back(readRow(line, unclosed));
        checkWidth(line, row, std::ssize(rows.front()));
        std::erase(row, Picture::kErase);
        checkColours(line, row);
    }
    header.fail(unclosed);
}

Point readOffset(Line& line) {
    // Braces evaluate from left to right, so the first word is x and the second y.
    return {line.number("an offset", -kMaxOffset, kMaxOffset),
            line.number("an offset", -kMaxOffset, kMaxOffset)};
}

Transform readRecolour(Line& line) {
    const std::string from = line.word("the colours to replace");
    const std::string to = line.word("the new colours");
    // `recoloured` pairs the characters by place and relies on this check.
    if (from.size() != to.size())
        line.fail(quote(from) + " and " + quote(to) + " differ in length");
    checkColours(line, from + to);
    return [=](const Picture& picture) { return picture.recoloured(from, to); };
}

Transform overlay(Picture top, Point origin) {
    return [=](const Picture& picture) { return picture.with(top, origin); };
}

Transform readStep(Source& source, Line& line, const PictureLookup& lookUp) {
    const auto step = line.oneOf({"mirror", "flip", "turn", "shift", "recolour", "with", "patch"});
    if (step == "mirror") return &Picture::mirrored;
    if (step == "flip") return &Picture::flipped;
    if (step == "turn") return &Picture::turned;
    if (step == "recolour") return readRecolour(line);
    // The pattern is looked up now, so the step keeps the picture that the name stands for at this
    // point.
    if (step == "with") return overlay(lookUp(line, line.word("a pattern")), {});
    const Point offset = readOffset(line);
    if (step == "shift") return [=](const Picture& picture) { return picture.shifted(offset); };
    // The patch's rows begin on the next line, so nothing may follow its offset on this one. A
    // patch is therefore the last step.
    line.expectDone();
    return overlay(readPatch(source, line), offset);
}

}  // namespace

Picture readRows(Source& source, const Line& header, int width, int height) {
    std::vector<std::string> rows;
    while (std::ssize(rows) < height) {
        // Made anew in each round so that it counts the rows read so far, as in "5 rows, not 8".
        const auto tooFew = "the picture has " + std::to_string(rows.size()) + " rows, not " +
                            std::to_string(height);
        // With the file at its end there is no later line to blame, so the picture's own header is
        // named.
        if (source.done()) header.fail(tooFew);
        Line line = source.next();
        const auto& row = rows.emplace_back(readRow(line, tooFew));
        checkWidth(line, row, width);
        checkColours(line, row);
    }
    return Picture(rows);
}

Transform readSteps(Source& source, Line& line, const PictureLookup& lookUp) {
    std::vector<Transform> steps;
    while (!line.done()) steps.push_back(readStep(source, line, lookUp));
    // Steps apply in the order written: "mirror shift 2 0" moves the mirrored picture. Without
    // steps the picture comes back unchanged.
    return [steps](Picture picture) {
        for (const auto& step : steps) picture = step(picture);
        return picture;
    };
}

}  // namespace velmor::sprites
