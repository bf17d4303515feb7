#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/ControlOwner.h"
#include "game/keys.h"
#include "game/utils/dotSize.h"
#include "runtime/Runtime.h"

namespace rt::ui {
class Theme;
}

namespace velmor {

class cgiManager;
class clipUtility;
class fontManager;
class gimmickManager;
class iconManager;
class kelManager;
class main;
class scEnding;
class scGameover;
class scMain;
class scOchi;
class scOpening;
class scReview;
class scStart;
class scTitle;
struct Settings;
class sndManager;
class uiUtility;

/// The root of the display and the context of the whole game: it owns the services and the
/// screens, holds what outlasts a floor, and makes every switch between screens.
class MainView : public rt::Container, public ControlOwner {
public:
    MainView(rt::Runtime& appRuntime, const Settings& appSettings);
    ~MainView() override;

    static constexpr int w = 320;
    static constexpr int h = 480;
    static constexpr int dotSize = kDotSize;
    static constexpr unsigned fontSize = 18;
    /// The board's origin. It is four cells of 24 art pixels wide, and 5 for walls and frame.
    static constexpr int left = (w - dotSize * (24 * 4 + 5)) / 2;
    static constexpr int top = dotSize == 3 ? 45 : 90;
    static constexpr unsigned startFloor = 1;

    rt::Runtime& runtime;
    const Settings& settings;
    const bool debugMode;
    main* m = nullptr;  ///< The document object; set only after the root has set itself up.

    // Services, made when the root is put on the stage.
    std::unique_ptr<rt::ui::Theme> theme;
    std::unique_ptr<uiUtility> fu;
    std::unique_ptr<clipUtility> su;
    std::unique_ptr<fontManager> font;
    std::unique_ptr<sndManager> snd;
    std::unique_ptr<cgiManager> cgi;
    std::unique_ptr<iconManager> ico;         ///< Null until `initIco`.
    std::unique_ptr<kelManager> kel;          ///< The hero.
    std::unique_ptr<gimmickManager> gimmick;  ///< The completion record.

    // Screens. One that is shown is a child of the root.
    std::unique_ptr<scOpening> opening;
    std::unique_ptr<scTitle> ttl;
    std::unique_ptr<scStart> start;
    std::unique_ptr<scGameover> gameover;
    std::unique_ptr<scEnding> ending;
    std::unique_ptr<scMain> game;  ///< The current floor attempt.
    std::unique_ptr<scOchi> ochi;  ///< The fall through a hole.
    std::unique_ptr<scReview> review;

    /// 0 at first, 1 while the catalogue is built, 2 after that, 3 once the screens are made.
    unsigned initPhase = 0;
    std::string soundEvent;       ///< The flow event armed last.
    std::set<unsigned> showDesc;  ///< The tutorial panels shown since the app started.

    // The run.
    unsigned floorNo = startFloor;
    unsigned kokesi = 3;                   ///< Lives, the one in play included.
    std::vector<std::string> ownTreasure;  ///< The items carried, each once, in pick-up order.
    std::string selectedItem;
    bool fallStart = false;  ///< This floor was entered by falling.
    bool isDead = false;     ///< A life was lost in this game.
    bool getSpecialFlag = false;

    bool carries(Key item) const { return isOneOf(item, ownTreasure); }

    void initIco();
    void initMenu();

    void dispTitle();
    /// Resets the run, as NEW GAME does, without changing the screen.
    void resetRun();
    /// Begins an attempt at `floorNo`, with the floor-start screen.
    void startNewGame();
    void dispGame();
    void removeGame();
    void setGameover();
    void setEnding();
    void setOchi();
    /// False when no prompt is due.
    bool dispReview();
    void removeReview();

    /// Acts on `soundEvent`; the sound armed with it has ended.
    void endSound();

protected:
    void addedToStage() override;

private:
    void init();
    void initWaku();
    void show(rt::DisplayObject& screen);

    // The flow events.
    void newGame();
    void continueGame();
    void beginPlay();
    void nextFloor();
    void loseLife();
    void landBelow();
    void acceptReview();

    rt::Container waku;             ///< A frame round the stage, at any dot size but 3.
    bool playAwaitsBuild_ = false;  ///< The jingle ended before the floor was shown.
};

}  // namespace velmor
