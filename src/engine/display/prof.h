/*
 * Holds one global set of timings and counts, and reads a steady clock in milliseconds to measure
 * with.
 */
#pragma once
#include <chrono>
namespace zanto::prof {
struct Counters { double record=0, wait=0, submit=0, upload=0, text=0, run=0; int visits=0, sightings=0, emptyClip=0, offscreen=0, drawn=0, zeroAlpha=0; int uploads=0, texts=0, records=0; long long uploadPixels=0; };
inline Counters g;
inline double Now() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
}
