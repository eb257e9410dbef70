#include "ui/sprites/TilePictures.h"

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "ui/sprites/AsyncSprite.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Size;
using Engine::Sprite;
using Engine::TextureCache;

TilePictures*& building() {
    static TilePictures* pictures = nullptr;
    return pictures;
}

/// A background covers this, and no tile shows more.
constexpr Size kLargestShown{720, 320};

/// In pixels: as many as the screen shows over that, and never fewer than a shipped picture of that size has.
Size largestKept() {
    const Engine::View& view = Engine::View::get();
    return kLargestShown * std::max(view.contentScale(), view.screenScale());
}

Size pointsOf(Size pixels) {
    return pixels / Engine::View::get().contentScale();
}

/// What a picture of the file will hold, and whether the page admits it.
struct Plan {
    Size file;  ///< in pixels
    Size kept;  ///< in pixels
    bool admitted = true;

    bool shrinks() const { return kept.width < file.width || kept.height < file.height; }
};

/// Nothing, and one log line, when the file is missing or damaged. A picture that is loaded already is taken as it is.
std::optional<Plan> planFor(const std::string& file, TilePictures* page) {
    Plan plan;
    if (const Engine::Texture* texture = TextureCache::get().find(file)) {
        plan.file = texture->size() * Engine::View::get().contentScale();
        plan.kept = {static_cast<float>(texture->pixelWidth()), static_cast<float>(texture->pixelHeight())};
    } else if (const auto measured = page ? page->measure(file) : Engine::Image::measure(file)) {
        plan.file = *measured;
        plan.kept = Engine::Image::shrunkWithin(*measured, largestKept());
    } else {
        return std::nullopt;
    }
    return plan;
}

/// Without a picture, at the size that it would have had.
Sprite* emptyOfSize(Size points) {
    Sprite* const sprite = Sprite::create();
    sprite->setContentSize(points);
    return sprite;
}

}  // namespace

TilePictures::Building::Building(TilePictures& pictures) : outer_(std::exchange(building(), &pictures)) {}

TilePictures::Building::~Building() {
    building() = outer_;
}

Sprite* TilePictures::create(const std::string& file) {
    TilePictures* const page = building();
    auto plan = planFor(file, page);
    if (!plan) {
        return nullptr;
    }
    if (page && !page->admit(file, plan->kept)) {
        return emptyOfSize(pointsOf(plan->file));
    }
    if (!plan->shrinks() || TextureCache::get().find(file)) {
        return Sprite::create(TextureCache::get().loadWithin(file, largestKept()));
    }
    Sprite* const sprite = AsyncSprite::createWithin(file, largestKept());
    sprite->setContentSize(pointsOf(plan->file));
    return sprite;
}

Sprite* TilePictures::createInBackground(const std::string& file) {
    TilePictures* const page = building();
    const auto plan = file.empty() ? std::nullopt : planFor(file, page);
    if (!plan) {
        return AsyncSprite::create("");
    }
    if (page && !page->admit(file, plan->kept)) {
        Sprite* const empty = AsyncSprite::create("");
        empty->setContentSize(pointsOf(plan->file));
        return empty;
    }
    return AsyncSprite::createWithin(file, largestKept());
}

bool TilePictures::setTexture(Sprite* sprite, const std::string& file) {
    TilePictures* const page = building();
    const auto plan = planFor(file, page);
    if (!plan) {
        return false;
    }
    if (page && !page->admit(file, plan->kept)) {
        sprite->setContentSize(pointsOf(plan->file));
        return true;
    }
    if (plan->shrinks() && !TextureCache::get().find(file)) {
        // As `create` does, so that the page never waits for a large file: the sprite has its size meanwhile
        sprite->setContentSize(pointsOf(plan->file));
        TextureCache::get().loadInBackground(
            file,
            [watched = Engine::Weak<Sprite>(sprite)](Engine::Texture* loaded) {
                if (Sprite* const shown = watched.get(); shown && loaded) {
                    shown->setTexture(loaded);
                }
            },
            largestKept());
        return true;
    }
    Engine::Texture* const texture = TextureCache::get().loadWithin(file, largestKept());
    if (texture) {
        sprite->setTexture(texture);
    }
    return texture != nullptr;
}

std::optional<Size> TilePictures::measure(const std::string& file) {
    if (const auto found = measured_.find(file); found != measured_.end()) {
        return found->second;
    }
    return measured_.emplace(file, Engine::Image::measure(file)).first->second;
}

bool TilePictures::admit(const std::string& file, Size kept) {
    if (counted_.contains(file)) {
        return true;
    }
    const auto pixels = static_cast<std::size_t>(kept.width) * static_cast<std::size_t>(kept.height);
    if (pixels_ + pixels > mostPixels_) {
        if (!std::exchange(hasLoggedRefusal_, true)) {
            Engine::log(
                "The page's tile pictures would hold more than %zu pixels, so \"%s\" and those after it that "
                "would pass that stay empty",
                mostPixels_, file.c_str());
        }
        return false;
    }
    pixels_ += pixels;
    counted_.insert(file);
    return true;
}

}  // namespace ZanuApp::Controls
