/*
 * Holds the texts of the items as a constant table and hands out a view of it. The table has
 * static storage, so the span stays valid for the whole run and nothing is copied. The description
 * cards are drawn from these rows, each found again by its key.
 */
#include "game/gameMain/items/itemDescriptions.h"

namespace velmor {
namespace {

// Bodies that several rows share, so that a change of wording reaches all of them.
constexpr std::string_view kMoreHp = "ケルの最大HPが増える。\n所持しているだけで効果あり";
constexpr std::string_view kDestroys = "特定のオブジェクトを破壊できる";

// `text()` puts one line break between title and body, so a body that begins with its own break
// leaves a blank line under the title, as for `sao`. Keys and titles need not agree: `nerith` is
// titled ゼファ, while ネリス belongs to `sucubus`. Keep each key unique, because the cards are stored
// by key and a later row would replace an earlier one.
constexpr ItemDescription kDescriptions[] = {
    {keys::matokku, "[マトック]",
     "１フロア中、壁を１回だけ壊せる。使い方はマトックを選択しケルの隣のマスをタップする"},
    {keys::jetboots, "[ジェットブーツ]", "移動速度が速くなる。\n所持しているだけで効果あり"},
    {keys::target, "[ザッパー]", kDestroys},
    {keys::merrowin, "[メロウィン]", kDestroys},
    {keys::potionofpower, "[ポーション]",
     "ケルの体力を回復できる。他にも色々使い道あり。１フロアで１回のみ使える"},
    {keys::sao, "[竿]", "\n魚などを釣る事ができる"},
    {keys::puffsuit, "[パフスーツ]", "相手を膨らませるショットを発射できる。上下には撃てない"},
    {keys::redshild, "[レッドシールド]", kMoreHp},
    {keys::dragonsword, "[ドラゴンソード]", kMoreHp},
    {keys::blueguntlet, "[ブルーガントレット]",
     "剣を振るスピードが速くなる。\n所持しているだけで効果あり"},
    {keys::greencl, "[グリーンクリスタルロッド]", "ありがたい杖 1/3。\nゼファを助けるために必要"},
    {keys::redcl, "[レッドクリスタルロッド]", "ありがたい杖 2/3。\nゼファを助けるために必要"},
    {keys::blueshield, "[ブルーシールド]", kMoreHp},
    {keys::hyperhelmet, "[ハイパーヘルメット]", kMoreHp},
    {keys::bluecl, "[ブルークリスタルロッド]", "ありがたい杖 3/3。\nゼファを助けるために必要"},
    {keys::exculiver, "[エクスカリバー]", kMoreHp},
    {keys::hyperarmor, "[ハイパーアーマー]", kMoreHp},
    {keys::sucubus, "[ネリス]", "女神。石にされたゼファの魔法を解くことができる"},
    {keys::goldmatock, "[ゴールドマトック]", "壁を何回でも壊せる"},
    {keys::fireball, "[ファイヤボール]", "特定の魔物を殺せる。\n１フロアで１回のみ使える"},
    {keys::makimono, "[巻物]", "必殺トルネスク\nイヤアアァァァーー！"},
    {keys::zeni, "[お金]", "\n地獄の沙汰も金次第"},
    {keys::kanmuri, "[王冠]", "\nヒロインの服をアレできる"},
    {keys::flower, "[フラワー]", "装着すると花の香りがする、\nかわいい髪飾り"},
    {keys::hintPaper, "[秘密の文書]", "何かが記された怪しい文書"},
    {keys::rubemace, "[ルビーメイス]", "ヴェルモアの化身である\nブラスクを倒すのに必要"},
    {keys::dog, "[子犬]", "決してキツネとかではなく、\nどこから見ても犬"},
    {keys::nerith, "[ゼファ]", "本ゲームのヒロイン「不細工でゴメンネ！」"},
    {keys::potionofunlock, "[解毒剤]", "毒に強くなる"},
    {keys::rukamon, "[ルカモンマスク]",
     "ルカモンになりきれるコスプレマスク（特種効果はありません）"},
};

}  // namespace

std::span<const ItemDescription> itemDescriptions() {
    return kDescriptions;
}

}  // namespace velmor
