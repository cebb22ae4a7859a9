/*
 * Holds a picture's pixels, decoding them on first use or ahead of time on a few worker threads.
 * decodeLater() stores how to get them, pixels() runs that under the sprite's lock, and
 * releasePixels() drops them so the next use decodes again; undecoded_ tells which state holds.
 * Row spans and the opaque answer are worked out from the pixels and kept beside them. After
 * editPixels() the pixels themselves are the picture, and releasePixels() leaves them alone.
 */
#include "platform/resources/Sprite.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>

#include "platform/core/Log.h"

namespace engine {

namespace {

std::atomic<uint64_t> pictureClock{1};

// A few threads that decode queued pictures, oldest first. At exit the queue is dropped and the
// threads finish the picture in hand.
class Decoders {
public:
    Decoders() {
        // Half the hardware threads, at least 1 and at most 3: 8 give 3, 4 give 2, and an unknown
        // count (0) gives 1.
        unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u);
        for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
    }
    ~Decoders() {
        {
            // stop_ is set under the lock so that a worker between testing it and falling asleep
            // cannot miss the wake-up. The lock is let go before joining, as the workers need it
            // to leave.
            std::lock_guard lock(mutex_);
            stop_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    void add(Sprite s, bool soon) {
        {
            std::lock_guard lock(mutex_);
            if (soon) queue_.push_front(std::move(s));
            else queue_.push_back(std::move(s));
        }
        wake_.notify_one();
    }

private:
    void work() {
        for (;;) {
            Sprite s;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
                if (stop_) return;
                s = std::move(queue_.front());
                queue_.pop_front();
            }
            // Decoded outside the lock, so other workers and add() need not wait; s keeps the
            // picture alive meanwhile. A picture queued twice is not decoded twice, as pixels()
            // finds it done.
            s->pixels();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Sprite> queue_;
    std::vector<std::thread> threads_;
    bool stop_ = false;
};

}  // namespace

void SpriteAsset::decodeLater(std::function<bool(std::vector<uint8_t>&)> decode) {
    std::lock_guard lock(decoding_);
    decode_ = std::move(decode);
    pixels_.clear();
    undecoded_.store(decode_ != nullptr, std::memory_order_release);
}

void SpriteAsset::decodeNow() const {
    std::lock_guard lock(decoding_);
    if (!undecoded_.load(std::memory_order_relaxed)) return;  // another thread got there first
    if (!decode_(pixels_) || pixels_.size() != size_t(width) * height * 4) {
        // A picture that cannot be read shows as transparent rather than as garbage.
        Log::warning("picture \"" + path + "\" could not be decoded; it shows as empty");
        pixels_.assign(size_t(width) * height * 4, 0);
    }
    readRows();
    lastUsed.store(clock(), std::memory_order_relaxed);
    askedSoon_.store(false, std::memory_order_relaxed);
    // Stored last, with release: a thread that reads false with acquire in pixels() then sees the
    // finished pixels without taking the lock.
    undecoded_.store(false, std::memory_order_release);
}

const std::vector<uint8_t>& SpriteAsset::pixels() const {
    if (undecoded_.load(std::memory_order_acquire)) decodeNow();
    return pixels_;
}

void SpriteAsset::readRows() const {
    const size_t h = size_t(std::max(height, 0));
    if (pixels_.size() >= size_t(std::max(width, 0)) * h * 4) rows_ = rowSpans(reinterpret_cast<const uint32_t*>(pixels_.data()), width, height);
    else rows_.assign(h, RowSpan{});
    rowsVersion_ = version;
    const bool opaque = width > 0 && std::all_of(rows_.begin(), rows_.end(), [&](const RowSpan& r) { return r.from == 0 && r.to == width; });
    opaque_.store(opaque ? kOpaque : kClear, std::memory_order_relaxed);
}

const std::vector<RowSpan>& SpriteAsset::rows() const {
    pixels();
    if (rowsVersion_ != version || rows_.size() != size_t(std::max(height, 0))) readRows();
    return rows_;
}

// After a release the last answer still holds, so a picture is not decoded again just to ask this.
bool SpriteAsset::opaque() const {
    // In memory, edited or never seen: from the pixels of this version.
    if (!decode_ || decoded() || opaque_.load(std::memory_order_relaxed) == kUnknown) rows();
    return opaque_.load(std::memory_order_relaxed) == kOpaque;
}

// Decodes first so edits start from the real picture, then drops the decoder, since a later
// release and decode would undo them. version is not raised here; rows() rebuilds its spans only
// when version or the row count changes.
std::vector<uint8_t>& SpriteAsset::editPixels() {
    if (undecoded_.load(std::memory_order_acquire)) decodeNow();
    std::lock_guard lock(decoding_);
    decode_ = nullptr;  // the pixels are the picture now
    return pixels_;
}

size_t SpriteAsset::releasePixels(bool keepRendererCopy) const {
    std::lock_guard lock(decoding_);
    size_t bytes = 0;
    if (!keepRendererCopy) {
        bytes += rendererBytes;
        rendererTexture.reset();
        rendererBytes = 0;
    }
    if (!decode_ || undecoded_.load(std::memory_order_relaxed)) return bytes;
    bytes += pixels_.size();
    // clear() would keep the memory; the swap gives it back.
    std::vector<uint8_t>().swap(pixels_);
    undecoded_.store(true, std::memory_order_release);
    return bytes;
}

uint64_t SpriteAsset::clock() { return pictureClock.load(std::memory_order_relaxed); }
void SpriteAsset::tick() { pictureClock.fetch_add(1, std::memory_order_relaxed); }

// v runs upwards while rows run down: in a 100 x 50 picture, u 0.25 and v 0.75 give x 25, y 12. v
// 0 gives 50, clamped to row 49. Without enough pixels the answer is 1, solid.
float SpriteAsset::alphaAt(float u, float v) const {
    const auto& pixels = this->pixels();
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * height * 4) return 1;
    int x = std::clamp(int(u * width), 0, width - 1);
    int y = std::clamp(int((1 - v) * height), 0, height - 1);
    return pixels[(size_t(y) * width + x) * 4 + 3] / 255.0f;
}

void decodeAhead(const Sprite& sprite, bool soon) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    (void)sprite, (void)soon;  // a page without worker threads decodes each picture when it is first drawn
#else
    static Decoders decoders;
    if (!sprite || sprite->decoded()) return;
    // exchange lets only the first urgent request through until decodeNow() clears the flag.
    if (soon && sprite->askedSoon_.exchange(true, std::memory_order_relaxed)) return;  // at the front already
    decoders.add(sprite, soon);
#endif
}

Sprite makeSprite(std::string name, int width, int height, std::vector<uint8_t> rgba) {
    auto s = std::make_shared<SpriteAsset>();
    s->path = std::move(name);
    s->width = width;
    s->height = height;
    s->editPixels() = std::move(rgba);
    return s;
}

}  // namespace engine
