#include "ui/sprites/TilePictures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "ui/dom/DomUtils.h"
#include "ui/sprites/AsyncSprite.h"

namespace ZanuApp::Controls {

namespace {
struct FramePicture;
}  // namespace

/// What a page's pictures hold together. The page's sprites and frame lists share it, and it keeps nothing once the
/// page that owns it has gone.
class TilePictures::Page {
public:
    /// What a file's header tells.
    struct Measured {
        std::optional<Engine::Size> size;  ///< in pixels; nothing for a missing or damaged file
        bool interlaced = false;
    };

    explicit Page(std::size_t mostPixels) : mostPixels_(mostPixels) {}

    const Measured& measure(const std::string& file) {
        if (const auto found = measured_.find(file); found != measured_.end()) {
            return found->second;
        }
        Measured measured;
        measured.size = Engine::Image::measure(file, &measured.interlaced);
        return measured_.emplace(file, measured).first->second;
    }

    /// False when the picture would take the page past its pixels. A file counts once.
    bool admit(const std::string& file, Engine::Size kept) {
        if (counted_.contains(file)) {
            return true;
        }
        if (!take(pixelsIn(kept), file)) {
            return false;
        }
        counted_.insert(file);
        return true;
    }

    /// For a frame, which gives its pixels back when the last list that shows it goes.
    bool take(std::size_t pixels, const std::string& file) {
        if (!isOpen_ || pixels_ + pixels > mostPixels_) {
            if (isOpen_ && !std::exchange(hasLoggedRefusal_, true)) {
                Engine::log(
                    "The page's tile pictures would hold more than %zu pixels, so \"%s\" and those after it that "
                    "would pass that get none: a picture stays empty, and a frame keeps its time but shows nothing new",
                    mostPixels_, file.c_str());
            }
            return false;
        }
        pixels_ += pixels;
        return true;
    }

    void giveBack(std::size_t pixels) { pixels_ -= std::min(pixels, pixels_); }

    /// The frame lists that may outlive the page let go of their pictures with it.
    void close();

    bool isOpen() const { return isOpen_; }
    std::size_t pixels() const { return pixels_; }
    const std::unordered_set<std::string>& files() const { return counted_; }

    static std::size_t pixelsIn(Engine::Size size) {
        return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
    }

    /// Of the frame lists made for taps, for `close`.
    std::vector<std::weak_ptr<std::vector<Engine::SpriteFrame>>> lists;
    /// The pictures that those lists show, by file and part, so that tiles which show the same frames share them.
    std::unordered_map<std::string, std::weak_ptr<FramePicture>> framePictures;
    /// The parts whose files were found damaged only as they were decoded, which later lists leave out.
    std::unordered_set<std::string> damagedParts;

private:
    std::size_t mostPixels_;
    std::size_t pixels_ = 0;
    bool isOpen_ = true;
    bool hasLoggedRefusal_ = false;
    std::unordered_set<std::string> counted_;
    std::unordered_map<std::string, Measured> measured_;
};

namespace {

using Engine::Size;
using Engine::Sprite;
using Engine::SpriteFrame;
using Engine::TextureCache;
using Page = TilePictures::Page;

constexpr const char* kPageKey = "TilePictures.page";

std::shared_ptr<Page>& building() {
    static std::shared_ptr<Page> page;
    return page;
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
std::optional<Plan> planFor(const std::string& file, Page* page) {
    Plan plan;
    if (const Engine::Texture* texture = TextureCache::get().find(file)) {
        plan.file = texture->size() * Engine::View::get().contentScale();
        plan.kept = {static_cast<float>(texture->pixelWidth()), static_cast<float>(texture->pixelHeight())};
    } else if (const auto measured = page ? page->measure(file).size : Engine::Image::measure(file)) {
        plan.file = *measured;
        plan.kept = Engine::Image::shrunkWithin(*measured, largestKept());
    } else {
        return std::nullopt;
    }
    return plan;
}

/// So that a tap on its tile finds the page.
Sprite* ofPage(Sprite* sprite, const std::shared_ptr<Page>& page) {
    if (page) {
        Common::DomUtils::setData(sprite, kPageKey, page);
    }
    return sprite;
}

/// Without a picture, at the size that it would have had.
Sprite* emptyOfSize(Size points) {
    Sprite* const sprite = Sprite::create();
    sprite->setContentSize(points);
    return sprite;
}

/// One part of one file as the frame lists of a page show it: decoded once, however many lists show it, and counted in
/// the page's pixels until the last of them goes.
struct FramePicture {
    FramePicture(const std::shared_ptr<Page>& page, std::string part, std::size_t pixels)
        : of(page), part(std::move(part)), pixels(pixels) {}
    FramePicture(const FramePicture&) = delete;
    FramePicture& operator=(const FramePicture&) = delete;
    ~FramePicture() {
        if (const auto page = of.lock()) {
            page->giveBack(pixels);
        }
    }

    /// A file whose header reads but whose pixels do not.
    bool isDamaged() const { return hasCome && !texture; }

    /// Gives `fill` the picture, at once when it has come.
    void whenCome(TextureCache::Completion fill) {
        if (hasCome) {
            fill(texture.get());
        } else {
            waiting.push_back(std::move(fill));
        }
    }

    /// A damaged file holds no pixels.
    void come(Engine::Texture* decoded) {
        hasCome = true;
        texture = decoded;
        if (const auto page = of.lock(); page && !decoded) {
            page->giveBack(std::exchange(pixels, 0));
            page->damagedParts.insert(part);
        }
        for (const TextureCache::Completion& fill : std::exchange(waiting, {})) {
            fill(decoded);
        }
    }

    std::weak_ptr<Page> of;
    std::string part;
    std::size_t pixels;
    bool hasCome = false;
    Engine::Ptr<Engine::Texture> texture;
    std::vector<TextureCache::Completion> waiting;
};

/// The frames of one tap, and the pictures that they show.
struct FrameList {
    std::vector<SpriteFrame> frames;
    std::weak_ptr<Page> of;
    std::vector<std::shared_ptr<FramePicture>> pictures;
};

}  // namespace

void TilePictures::Page::close() {
    isOpen_ = false;
    for (const auto& watched : lists) {
        if (const auto list = watched.lock()) {
            for (Engine::SpriteFrame& frame : *list) {
                frame.texture = nullptr;
            }
        }
    }
    for (const auto& [part, watched] : framePictures) {
        if (const auto picture = watched.lock()) {
            picture->texture = nullptr;
        }
    }
}

namespace {

/// What a frame keeps of its file: the part from the top left that it shows, in pixels, shrunk as a tile picture is.
struct FramePlan {
    Size file;
    Size part;
    Size kept;
    bool interlaced = false;

    /// What decoding it reads: the rows down to the part's last, or the whole of an interlaced file, whose later passes
    /// fill in every row.
    std::size_t decodedPixels() const { return Page::pixelsIn({file.width, interlaced ? file.height : part.height}); }
};

FramePlan framePlanOf(const Page::Measured& measured, const Engine::Rect& rect) {
    constexpr float kRounding = 0.01F;  // of a pixel, which a size in points taken from pixels may be off by
    const Size file = *measured.size;
    const float scale = Engine::View::get().contentScale();
    const auto pixels = [&](float points, float most) { return std::min(most, std::ceil(points * scale - kRounding)); };
    const Size part{pixels(rect.maxX(), file.width), pixels(rect.maxY(), file.height)};
    return {file, part, Engine::Image::shrunkWithin(part, largestKept()), measured.interlaced};
}

/// The frames of one list that show one part of one file, and where their picture comes from.
struct FrameGroup {
    std::string file;
    std::string part;  ///< the file and the part, which name the picture in the page
    FramePlan plan;
    std::vector<std::size_t> slots;
    /// A tile's own picture, held already.
    Engine::Texture* cached = nullptr;
    /// Null for a frame that the page refused.
    std::shared_ptr<FramePicture> picture;
};

/// Fills in each of `slots` once the picture has come, unless the list or its page has gone meanwhile.
TextureCache::Completion fillIn(const std::shared_ptr<FrameList>& list, std::vector<std::size_t> slots) {
    return [watched = std::weak_ptr(list), slots = std::move(slots)](Engine::Texture* texture) {
        const auto list = watched.lock();
        const auto page = list ? list->of.lock() : nullptr;
        if (!page || !page->isOpen()) {
            return;
        }
        for (const std::size_t slot : slots) {
            list->frames[slot].texture = texture;
        }
    };
}

/// Gives the picture what the loading thread decoded, unless it or its page has gone meanwhile.
TextureCache::Completion arrival(const std::shared_ptr<FramePicture>& picture) {
    return [watched = std::weak_ptr(picture)](Engine::Texture* texture) {
        const auto picture = watched.lock();
        const auto page = picture ? picture->of.lock() : nullptr;
        if (page && page->isOpen()) {
            picture->come(texture);
        }
    };
}

/// The page's picture of the group's part, which another list may have made already. It comes at once while the
/// decodes of this tap stay within `kMostPixelsAtOnce`, and from the background past that. Null when the page refuses
/// it.
std::shared_ptr<FramePicture> pictureFor(const std::shared_ptr<Page>& page, const FrameGroup& group,
                                         std::size_t& pixelsAtOnce) {
    if (auto shared = page->framePictures[group.part].lock()) {
        return shared;
    }
    const FramePlan& plan = group.plan;
    if (!page->take(Page::pixelsIn(plan.kept), group.file)) {
        return nullptr;
    }
    auto picture = std::make_shared<FramePicture>(page, group.part, Page::pixelsIn(plan.kept));
    page->framePictures[group.part] = picture;
    if (pixelsAtOnce + plan.decodedPixels() > TilePictures::kMostPixelsAtOnce) {
        TextureCache::get().decodePartInBackground(group.file, plan.part, largestKept(), picture, arrival(picture));
    } else {
        pixelsAtOnce += plan.decodedPixels();
        picture->come(TextureCache::decodePart(group.file, plan.part, largestKept()));
    }
    return picture;
}

/// As the texture cache gives them, for frames outside a page.
std::shared_ptr<const std::vector<SpriteFrame>> cachedFrames(const std::vector<TilePictures::Frame>& frames) {
    auto list = std::make_shared<std::vector<SpriteFrame>>();
    for (const auto& [file, rect] : frames) {
        if (SpriteFrame frame = SpriteFrame::load(file, rect); frame.texture) {
            list->push_back(std::move(frame));
        }
    }
    return list;
}

}  // namespace

TilePictures::TilePictures(std::size_t mostPixels) : page_(std::make_shared<Page>(mostPixels)) {}

TilePictures::~TilePictures() {
    page_->close();
}

TilePictures::Building::Building(TilePictures& pictures) : outer_(std::exchange(building(), pictures.page_)) {}

TilePictures::Building::Building(const Engine::Node* picture) {
    const auto* const page = Common::DomUtils::getData<std::shared_ptr<Page>>(picture, kPageKey);
    outer_ = std::exchange(building(), page && (*page)->isOpen() ? *page : nullptr);
}

TilePictures::Building::~Building() {
    building() = std::move(outer_);
}

Sprite* TilePictures::create(const std::string& file) {
    const std::shared_ptr<Page>& page = building();
    auto plan = planFor(file, page.get());
    if (!plan) {
        return nullptr;
    }
    if (page && !page->admit(file, plan->kept)) {
        return ofPage(emptyOfSize(pointsOf(plan->file)), page);
    }
    if (!plan->shrinks() || TextureCache::get().find(file)) {
        return ofPage(Sprite::create(TextureCache::get().loadWithin(file, largestKept())), page);
    }
    Sprite* const sprite = AsyncSprite::createWithin(file, largestKept());
    sprite->setContentSize(pointsOf(plan->file));
    return ofPage(sprite, page);
}

Sprite* TilePictures::createInBackground(const std::string& file) {
    const std::shared_ptr<Page>& page = building();
    const auto plan = file.empty() ? std::nullopt : planFor(file, page.get());
    if (!plan) {
        return AsyncSprite::create("");
    }
    if (page && !page->admit(file, plan->kept)) {
        Sprite* const empty = AsyncSprite::create("");
        empty->setContentSize(pointsOf(plan->file));
        return ofPage(empty, page);
    }
    return ofPage(AsyncSprite::createWithin(file, largestKept()), page);
}

bool TilePictures::setTexture(Sprite* sprite, const std::string& file) {
    const std::shared_ptr<Page>& page = building();
    const auto plan = planFor(file, page.get());
    if (!plan) {
        return false;
    }
    ofPage(sprite, page);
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

std::shared_ptr<const std::vector<SpriteFrame>> TilePictures::frames(const std::vector<Frame>& frames) {
    const std::shared_ptr<Page>& page = building();
    if (!page) {
        return cachedFrames(frames);
    }
    // A part of a file that the list shows again, or that another list of the page shows, comes once
    constexpr std::size_t kNoGroup = -1;
    std::vector<FrameGroup> groups;
    std::vector<std::size_t> groupOfFrame;
    std::unordered_map<std::string, std::size_t> groupOf;
    for (const auto& [file, rect] : frames) {
        const Page::Measured& measured = page->measure(file);
        if (!measured.size) {
            groupOfFrame.push_back(kNoGroup);
            continue;
        }
        const FramePlan plan = framePlanOf(measured, rect);
        std::string part = file + '@' + std::to_string(static_cast<int>(plan.part.width)) + 'x' +
                           std::to_string(static_cast<int>(plan.part.height));
        if (page->damagedParts.contains(part)) {
            groupOfFrame.push_back(kNoGroup);  // as a missing file, decoded and logged no more
            continue;
        }
        const auto [found, isNew] = groupOf.try_emplace(part, groups.size());
        if (isNew) {
            groups.push_back({file, std::move(part), plan, {}});
        }
        groupOfFrame.push_back(found->second);
    }
    std::erase_if(page->framePictures, [](const auto& entry) { return entry.second.expired(); });
    std::size_t pixelsAtOnce = 0;
    for (FrameGroup& group : groups) {
        group.cached = TextureCache::get().find(group.file);
        if (!group.cached) {
            group.picture = pictureFor(page, group, pixelsAtOnce);
        }
    }
    // As a missing file, a damaged one gives no frame, unless that is known only once the list plays
    auto list = std::make_shared<FrameList>();
    list->of = page;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        if (groupOfFrame[index] == kNoGroup) {
            continue;
        }
        FrameGroup& group = groups[groupOfFrame[index]];
        if (!group.picture || !group.picture->isDamaged()) {
            group.slots.push_back(list->frames.size());
            list->frames.push_back({nullptr, frames[index].rect});
        }
    }
    // A frame that the page refused takes its time and shows nothing
    for (FrameGroup& group : groups) {
        if (group.cached) {
            fillIn(list, std::move(group.slots))(group.cached);
        } else if (group.picture) {
            group.picture->whenCome(fillIn(list, std::move(group.slots)));
            list->pictures.push_back(std::move(group.picture));
        }
    }
    std::shared_ptr<std::vector<SpriteFrame>> frameList(list, &list->frames);
    std::erase_if(page->lists, [](const auto& watched) { return watched.expired(); });
    page->lists.emplace_back(frameList);
    return frameList;
}

std::size_t TilePictures::pixels() const {
    return page_->pixels();
}

const std::unordered_set<std::string>& TilePictures::files() const {
    return page_->files();
}

std::optional<Size> TilePictures::measure(const std::string& file) {
    return page_->measure(file).size;
}

}  // namespace ZanuApp::Controls
