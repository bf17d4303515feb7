/*
 * Builds a post from the outcome and the gimmick percentage as it stands, without tallying anew,
 * and opens it in the browser.
 */
#include "game/menu/sharePost.h"

#include "game/MainView.h"
#include "game/Settings.h"
#include "game/gameMain/gimmickManager.h"
#include "runtime/codec/Uri.h"

namespace velmor {
namespace {

void share(MainView& m, const std::string& outcome) {
    const std::string lead =
        outcome + " ギミック出現率：" + std::to_string(m.gimmick->percent) + "% ";
    const std::string post = lead + " [ミルダナス] #ソレンタ #ヴェルモア ";
    // Encoded because a raw # would cut the query short and start the fragment.
    m.runtime.openUrl(m.settings.sharePage + "?text=" + rt::percentEncode(post) +
                      "&url=" + m.settings.storeLink);
}

}  // namespace

void shareGameover(MainView& m) {
    share(m, "フロア:" + std::to_string(m.floorNo) + "F");
}

void shareEnding(MainView& m) {
    share(m, "ヴェルモアを倒しゼファを救出！");
}

}  // namespace velmor
