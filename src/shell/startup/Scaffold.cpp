// The smallest app: a sprite and a label, until the back key quits.

#include "engine/base/Immortal.h"
#include "engine/host/Application.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"

namespace {

// Builds its one scene at launch, then stops and starts the animation as the app leaves and
// returns.
class Scaffold : public Engine::Application {
public:
    bool onLaunchFinished() override {
        Engine::View& view = Engine::View::get();
        view.setDesignResolution({568, 320}, Engine::ResolutionPolicy::FixedHeight);
        view.setContentScale(2.4F);
        // The search path must be set before the sprite below is made from a relative name.
        Engine::Files::setSearchPaths({"ipad"});

        auto* scene = Engine::Scene::create();
        // If the picture cannot be made, the scene goes up with the label alone.
        if (auto* sprite = Engine::Sprite::create("app/common/splash_screen.png")) {
            sprite->setPosition(view.windowSize().centre());
            scene->addChild(sprite);
        }
        auto* label = Engine::Label::createWithSystemFont("Escape quits", "sans-serif", 16);
        // The height is fixed at 320 and the width follows the screen, so the middle is taken from
        // the window and not from 568.
        label->setPosition({view.windowSize().width / 2, 20});
        scene->addChild(label);
        const auto quitOnBack = [](Engine::Key key, Engine::Event&) {
            if (key == Engine::Key::Back) {
                Engine::Stage::get().quit();
            }
        };
        Engine::EventDispatcher::get().add(Engine::KeyListener{.onReleased = quitOnBack}, scene);
        Engine::Stage::get().replaceScene(scene);
        return true;
    }
    void onEnterBackground() override { Engine::Stage::get().stopAnimation(); }
    void onEnterForeground() override { Engine::Stage::get().startAnimation(); }
};

}  // namespace

void engineAppInit(JNIEnv* /*env*/) {
    // A static local is built on the first call, so a repeated call makes no second application.
    static const Engine::Immortal<Scaffold> scaffold;
}
