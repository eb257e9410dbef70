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

    void add(const std::string& path, Size most) {
        const std::scoped_lock lock(mutex_);
        paths_.push_back({path, most});
        changed_.notify_one();
    }

    void dropQueued() {
        const std::scoped_lock lock(mutex_);
        paths_.clear();
    }

private:
    struct Request {
        std::string path;
        Size most;
    };

    std::optional<Request> awaitRequest(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        if (!changed_.wait(lock, stop, [&] { return !paths_.empty(); })) {
            return std::nullopt;
        }
        Request request = std::move(paths_.front());
        paths_.pop_front();
        return request;
    }

    void run(const std::stop_token& stop) {
        while (const auto request = awaitRequest(stop)) {
            MainThread::post(
                [&cache = cache_, path = request->path, decoded = decode(request->path, request->most)]() mutable {
                    cache.finishBackgroundLoad(path, std::move(decoded));
                });
        }
    }

    TextureCache& cache_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Request> paths_;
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
    return found != textures_.end() ? found->second.get() : keep(path, {Image::load(path)}, format);
}

Texture* TextureCache::loadWithin(const std::string& file, Size most) {
    const std::string path = pathOf(file);
    const auto found = textures_.find(path);
    return found != textures_.end() ? found->second.get() : keep(path, decode(path, most), PixelFormat::Full);
}

Texture* TextureCache::find(const std::string& file) const {
    const auto found = textures_.find(pathOf(file));
    return found != textures_.end() ? found->second.get() : nullptr;
}

void TextureCache::loadInBackground(const std::string& file, Completion completion, Size most) {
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
        loader_->add(entry->first, most);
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

TextureCache::Decoded TextureCache::decode(const std::string& path, Size most) {
    if (most.width <= 0 && most.height <= 0) {
        return {Image::load(path)};
    }
    Decoded decoded;
    decoded.image = Image::loadWithin(path, most, &decoded.fileSize);
    return decoded;
}

Texture* TextureCache::keep(const std::string& path, Decoded decoded, PixelFormat format) {
    const Size kept =
        decoded.image ? Size{static_cast<float>(decoded.image->width()), static_cast<float>(decoded.image->height())}
                      : Size{};
    Texture* texture = decoded.image ? Texture::create(std::move(*decoded.image), format) : nullptr;
    if (texture) {
        if (decoded.fileSize.width > kept.width || decoded.fileSize.height > kept.height) {
            texture->setSizeOfFile(decoded.fileSize);
        }
        textures_[path] = texture;
    }
    return texture;
}

void TextureCache::finishBackgroundLoad(const std::string& path, Decoded decoded) {
    const auto waiting = waiting_.extract(path);
    if (waiting.empty()) {
        return;
    }
    Ptr<Texture> texture = find(path);
    if (!texture) {
        texture = keep(path, std::move(decoded), PixelFormat::Full);
    }
    for (const Completion& completion : waiting.mapped()) {
        completion(texture);
    }
}

}  // namespace Engine
