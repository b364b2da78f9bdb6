/*
 * Hands pictures from a background reader to the thread that wants them. queue lists files and
 * starts a worker if none is running, work reads them one at a time, and take collects a result
 * and forgets the entry. The items, their order and the flags are guarded by mutex_, which is let
 * go during the read itself.
 */
#include "platform/render/picture_loader.h"

#include "platform/render/image_codec.h"

namespace rv {
namespace fs = std::filesystem;

PictureLoader::~PictureLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    if (worker_.joinable()) worker_.join();
}

std::shared_ptr<Texture2D> PictureLoader::read(const fs::path& file) {
    fs::path raw = file;
    raw.replace_extension(".rgba");
    std::error_code ec1, ec2;
    const auto rawTime = fs::last_write_time(raw, ec1);
    const auto pngTime = fs::last_write_time(file, ec2);
    // Both times must be readable, and equal times count as fresh.
    if (!ec1 && !ec2 && rawTime >= pngTime)
        if (auto t = loadRawImageFile(raw.string())) return t;
    return loadImageFile(file.string());
}

void PictureLoader::queue(const std::vector<fs::path>& files) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page without threads has no worker to read ahead: each picture is read when asked for.
    (void)files;
    return;
#endif
    std::unique_lock<std::mutex> lock(mutex_);
    for (const auto& f : files) {
        const std::string key = f.string();
        if (items_.emplace(key, Item{}).second) order_.push_back(key);
    }
    if (running_ || order_.empty()) return;
    running_ = true;
    lock.unlock();
    // It has to be joined first: assigning over a thread that is still joinable ends the program.
    if (worker_.joinable()) worker_.join();  // a worker that ran dry earlier
    worker_ = std::thread([this] { work(); });
}

void PictureLoader::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_ && !order_.empty()) {
        const std::string key = order_.front();
        order_.pop_front();
        auto it = items_.find(key);
        // A file dropped by take and queued again is in order_ twice; the later entry is skipped
        // here.
        if (it == items_.end() || it->second.state != State::Queued) continue;
        it->second.state = State::Reading;
        lock.unlock();
        std::shared_ptr<Texture2D> picture = read(key);
        lock.lock();
        // Items are only erased once Done, so the entry is still there.
        Item& item = items_[key];
        item.picture = std::move(picture);
        item.state = State::Done;
        done_.notify_all();
    }
    // The lock has been held since order_ was found empty, so queue cannot slip in a file that no
    // worker will see.
    running_ = false;
}

std::shared_ptr<Texture2D> PictureLoader::take(const fs::path& file) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Names are matched as text, so the path must be spelled as it was queued.
    auto it = items_.find(file.string());
    if (it == items_.end()) return nullptr;
    if (it->second.state == State::Queued) {
        items_.erase(it);  // the worker skips names it no longer finds
        return nullptr;
    }
    done_.wait(lock, [&] { return it->second.state == State::Done; });
    std::shared_ptr<Texture2D> picture = std::move(it->second.picture);
    items_.erase(it);
    return picture;
}

int PictureLoader::waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(items_.size());
}

}  // namespace rv
