#include "engine/display/raster_workers.h"

#include "engine/text/text_block.h"

#include <sys/resource.h>

#include <utility>

namespace zanto {
namespace {

void ApplyInk(Bitmap& bitmap, Ink ink)
{
    if (ink != Ink::Grey && ink != Ink::Silhouette)
        return;
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        const std::uint32_t light = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
        pixel = alpha << 24 | (ink == Ink::Grey ? light : alpha) * 0x010101;
    }
}

} // namespace

bool RasterJob::IsFor(const RasterJob& o) const
{
    const bool sameText = text == o.text || (text && o.text && text->Request() == o.text->Request());
    return drawing == o.drawing && ink == o.ink && level == o.level && sameText;
}

RasterWorkers::RasterWorkers()
{
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u);
    while (m_Threads.size() < count)
        m_Threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void RasterWorkers::Add(RasterJob job, bool urgent)
{
    const std::scoped_lock lock(m_Mutex);
    job.urgent = urgent;
    m_Waiting.insert(urgent ? m_Waiting.begin() : m_Waiting.end(), std::move(job));
    m_Changed.notify_all();
}

void RasterWorkers::Hurry(const RasterJob& job)
{
    const std::scoped_lock lock(m_Mutex);
    const auto found = std::ranges::find_if(m_Waiting, [&](const RasterJob& other) { return other.IsFor(job); });
    if (found == m_Waiting.end())
        return;
    found->urgent = true;
    std::rotate(m_Waiting.begin(), found, found + 1);
}

void RasterWorkers::DropWaiting()
{
    const std::scoped_lock lock(m_Mutex);
    m_Waiting.clear();
}

std::optional<RasterJob> RasterWorkers::Take(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(m_Mutex);
    const auto any = [this] { return !m_Finished.empty(); };
    if (!any() && (deadline <= std::chrono::steady_clock::now() || !m_Changed.wait_until(lock, deadline, any)))
        return std::nullopt;
    RasterJob job = std::move(m_Finished.front());
    m_Finished.pop_front();
    return job;
}

void RasterWorkers::Discard(std::vector<std::uint32_t> pixels)
{
    const std::scoped_lock lock(m_Mutex);
    m_Discarded.push_back(std::move(pixels));
    // Once a frame at most: the main thread may be the one woken, and the next job wakes a worker anyway.
    if (m_Discarded.size() == 1)
        m_Changed.notify_all();
}

void RasterWorkers::Work(const std::stop_token& stop)
{
    // On Linux this lowers only the calling thread: frames go first.
    setpriority(PRIO_PROCESS, 0, 10);
    std::unique_lock lock(m_Mutex);
    const auto work = [this] { return !m_Waiting.empty() || !m_Discarded.empty(); };
    while (m_Changed.wait(lock, stop, work) && !stop.stop_requested()) {
        if (!m_Discarded.empty()) {
            auto discarded = std::exchange(m_Discarded, {});
            lock.unlock();
            discarded.clear();
            lock.lock();
            continue;
        }
        RasterJob job = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        if (job.text)
            m_Running.push_back({job, std::this_thread::get_id()});
        lock.unlock();
        Finish(std::move(job));
        lock.lock();
    }
}

bool RasterWorkers::HelpWithText()
{
    std::unique_lock lock(m_Mutex);
    const auto urgent = std::ranges::find_if_not(m_Waiting, &RasterJob::urgent);
    const auto text = std::find_if(m_Waiting.begin(), urgent, [](const RasterJob& job) { return job.text != nullptr; });
    if (text != urgent) {
        RasterJob job = std::move(*text);
        m_Waiting.erase(text);
        lock.unlock();
        Finish(std::move(job));
        return true;
    }
    // A worker yields to every other process, and may not run again before the frame is over: its text is done here
    // too, and the copy that comes second is dropped.
    const auto running =
        std::ranges::find_if(m_Running, [](const Running& other) { return other.job.urgent && !other.helped; });
    if (running == m_Running.end())
        return false;
    running->helped = true;
    RasterJob copy = running->job;
    lock.unlock();
    Finish(std::move(copy));
    return true;
}

// Bitmaps come from Cairo as ARGB words, but GL takes bytes in RGBA order without converting them one by one, which
// makes an upload five times quicker on a software renderer. Swapping red and blue on a worker costs far less.
void SwapRedAndBlue(Bitmap& bitmap)
{
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
}

void RasterWorkers::Finish(RasterJob job)
{
    job.result = job.text ? job.text->Rasterise(job.pixelsPerUnit) : Rasterise(*job.drawing, job.pixelsPerUnit);
    ApplyInk(job.result, job.ink);
    job.opaque = std::ranges::all_of(job.result.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    if (!job.text && !job.opaque)
        job.outline = Outline::Of(job.result);
    SwapRedAndBlue(job.result);
    const std::scoped_lock lock(m_Mutex);
    // The job itself still holds the block, so this is never its last reference.
    std::erase_if(m_Running, [](const Running& running) { return running.worker == std::this_thread::get_id(); });
    // What a frame is waiting for must not queue behind what was merely prepared.
    m_Finished.insert(job.urgent ? m_Finished.begin() : m_Finished.end(), std::move(job));
    m_Changed.notify_all();
}

} // namespace zanto
