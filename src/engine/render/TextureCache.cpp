#include "engine/render/TextureCache.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Immortal.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

/// A missing file keeps its name, for the log.
std::string pathOf(const std::string& file) {
    const std::string path = Files::resolve(file);
    return path.empty() ? file : path;
}

}  // namespace

/// The thread that decodes files, in the order of asking, and hands each to the main thread.
class TextureCache::Loader {
public:
    explicit Loader(TextureCache& cache) : cache_(cache), thread_([this](const std::stop_token& stop) { run(stop); }) {}

    void add(const std::string& path) {
        const std::scoped_lock lock(mutex_);
        paths_.push_back(path);
        changed_.notify_one();
    }

    void dropQueued() {
        const std::scoped_lock lock(mutex_);
        paths_.clear();
    }

private:
    std::optional<std::string> awaitPath(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        if (!changed_.wait(lock, stop, [&] { return !paths_.empty(); })) {
            return std::nullopt;
        }
        std::string path = std::move(paths_.front());
        paths_.pop_front();
        return path;
    }

    void run(const std::stop_token& stop) {
        while (const auto path = awaitPath(stop)) {
            MainThread::post([&cache = cache_, path = *path, image = Image::load(*path)]() mutable {
                cache.finishBackgroundLoad(path, std::move(image));
            });
        }
    }

    TextureCache& cache_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::string> paths_;
    std::jthread thread_;
};

TextureCache& TextureCache::get() {
    static Immortal<TextureCache> cache;
    return *cache;
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& file, PixelFormat format) {
    const std::string path = pathOf(file);
    const auto found = textures_.find(path);
    return found != textures_.end() ? found->second.get() : keep(path, Image::load(path), format);
}

Texture* TextureCache::find(const std::string& file) const {
    const auto found = textures_.find(pathOf(file));
    return found != textures_.end() ? found->second.get() : nullptr;
}

void TextureCache::loadInBackground(const std::string& file, Completion completion) {
    if (Texture* texture = find(file)) {
        completion(texture);
        return;
    }
    if (!loader_) {
        loader_ = std::make_unique<Loader>(*this);
    }
    const auto [entry, isFirst] = waiting_.try_emplace(pathOf(file));
    entry->second.push_back(std::move(completion));
    if (isFirst) {
        loader_->add(entry->first);
    }
}

void TextureCache::cancelBackgroundLoads() {
    waiting_.clear();
    if (loader_) {
        loader_->dropQueued();
    }
}

void TextureCache::remove(const std::string& file) {
    textures_.erase(pathOf(file));
}

Texture* TextureCache::keep(const std::string& path, std::optional<Image> image, PixelFormat format) {
    Texture* texture = image ? Texture::create(std::move(*image), format) : nullptr;
    if (texture) {
        textures_[path] = texture;
    }
    return texture;
}

void TextureCache::finishBackgroundLoad(const std::string& path, std::optional<Image> image) {
    const auto waiting = waiting_.extract(path);
    if (waiting.empty()) {
        return;
    }
    Ptr<Texture> texture = find(path);
    if (!texture) {
        texture = keep(path, std::move(image), PixelFormat::Full);
    }
    for (const Completion& completion : waiting.mapped()) {
        completion(texture);
    }
}

}  // namespace Engine
