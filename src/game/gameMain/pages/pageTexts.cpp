#include "game/gameMain/pages/pageTexts.h"

#include "runtime/Assets.h"

namespace velmor {

std::string pageHeading(unsigned floor, PageKind kind) {
    return "FLOOR " + std::to_string(floor) +
           (kind == PageKind::hint ? " ヒント情報" : " 攻略情報") + "\n\n";
}

std::string pageText(unsigned floor, PageKind kind) {
    const std::string mark = "\n== ";
    const std::string title =
        mark + std::to_string(floor) + (kind == PageKind::hint ? " hint\n" : " walkthrough\n");
    std::string_view text = rt::findAsset("pages/pages.txt").value();
    const std::size_t start = text.find(title);
    if (start == text.npos) return "";
    text.remove_prefix(start + title.size());
    text = text.substr(0, text.find(mark));
    return std::string(text.substr(0, text.find_last_not_of('\n') + 1));
}

}  // namespace velmor
