#include "game/gameMain/pages/tutorialPanels.h"

namespace velmor {

std::span<const TutorialPanel> tutorialPanels() {
    // clang-format off
    static const TutorialPanel kPanels[] = {
        {1, 1, 1,
         "\n\n特定の条件を満たすと宝箱が出現！\n\n出現方法はヒントで確認しよう！",
         150, {{keys::treasure, 81}, {keys::hintPaper, 171}}},
        {2, 1, 2,
         "\n\n鍵を取ってドアまで行けば\n\nステージクリア！",
         150, {{keys::key, 81}, {keys::door, 171}}},
        {3, 3, 1,
         "マジシャンはターン毎に\n出現→攻撃(呪文)→消える\nを繰り返します。\n\n"
         "マジシャンの呪文は盾で防げます。",
         180, {{keys::mageRight, 51}, {keys::spell, 126}, {keys::kelleft, 201}}},
        {4, 4, 1,
         "ケルをタップするとその場で剣を振り、動かずに1ターン経過することができます。\n\n"
         "敵の近くで呪文を出すまで剣を振り、呪文を盾で防いでから攻撃しましょう。",
         180, {{keys::redslime, 51}, {keys::spell, 126}, {keys::kelleft, 201}}},
        {14, 14, 1,
         "ウィルオーウィスプは右側（左側）の壁沿いに移動します。"
         "壁を壊せば、移動経路を変える事ができます。",
         180, {{keys::bluewow, 89}, {keys::redwow, 163}}},
        {99, 99, 0,
         "アイテムをゲットしました！\n"
         "アイテムは持っているだけで効果があるものと選択した状態で使うものがあります。\n\n"
         "画面下のアイテムボタンからアイテムを確認/変更できます。",
         180, {{keys::redshild, 51}, {keys::hyperhelmet, 126}, {keys::exculiver, 201}}},
    };
    // clang-format on
    return kPanels;
}

}  // namespace velmor
