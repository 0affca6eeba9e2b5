#pragma once

#include "engine/display/outline.h"
#include "engine/draw/art_library.h"
#include "engine/draw/painter.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace zanto {

// One bitmap of a drawing, or of a text's glyphs.
struct RasterJob {
    const Drawing* drawing;
    Ink ink;
    int level; // half octaves above the screen's density
    float pixelsPerUnit;
    // A block is laid out and destroyed on the main thread: a job holds on to it until the main thread takes the job
    // back, so that the last reference is never dropped on a worker.
    std::shared_ptr<const TextBlock> text = {};
    Bitmap result = {};
    bool opaque = false;
    Outline outline = {}; // of a drawing
    bool urgent = false;

    bool IsFor(const RasterJob& o) const;
};

// From Cairo's ARGB words to the RGBA bytes that GL takes as they are; every bitmap that a job makes comes so.
void SwapRedAndBlue(Bitmap& bitmap);

// Threads that turn drawings into bitmaps, so that frames need not.
class RasterWorkers {
public:
    RasterWorkers();

    // A text's block must be one that RasterisesOffThread.
    void Add(RasterJob job, bool urgent);
    // Moves a waiting job to the front.
    void Hurry(const RasterJob& job);
    void DropWaiting();
    // Does the first urgent text that waits, or else one that a worker is busy with, on the calling thread, which must
    // be the main one, and answers whether there was one. A text takes a millisecond or so; a picture may take far
    // longer than a frame can wait.
    bool HelpWithText();
    // A finished job, waiting until the deadline for one. Only the main thread may take them.
    std::optional<RasterJob> Take(std::chrono::steady_clock::time_point deadline);
    // Has a worker free the pixels of a bitmap that was made on one: freeing a large block on the main thread can take
    // a good part of a millisecond.
    void Discard(std::vector<std::uint32_t> pixels);

private:
    void Work(const std::stop_token& stop);
    void Finish(RasterJob job);

    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::deque<RasterJob> m_Waiting;
    std::deque<RasterJob> m_Finished;
    std::vector<std::vector<std::uint32_t>> m_Discarded;
    // Copies of the texts that the workers are busy with
    struct Running {
        RasterJob job;
        std::thread::id worker;
        bool helped = false;
    };
    std::vector<Running> m_Running;
    std::vector<std::jthread> m_Threads;
};

} // namespace zanto
