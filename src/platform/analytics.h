#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace zanto::platform {

class Mailbox;
class TimeSource;

// The desktop's analytics: one JSON line per event in a file that never leaves the machine. Nothing is written before
// StartDataCollection. A full file becomes "<file>.old", so the log never takes more than twice LargestFile.
class AnalyticsLog {
public:
    using Parameters = std::map<std::string, std::string>;
    static constexpr std::size_t LargestFile = 256 << 10;

    AnalyticsLog(Mailbox& mailbox, const TimeSource& clock, std::filesystem::path file);

    void Initialize(std::string environment, std::function<void(bool success)> done);
    void StartDataCollection() { m_Collecting = true; }
    void SendEvent(const std::string& name, const Parameters& parameters);

private:
    void MakeRoomFor(std::size_t bytes) const;

    Mailbox& m_Mailbox;
    const TimeSource& m_Clock;
    std::filesystem::path m_File;
    std::string m_Environment;
    bool m_Collecting = false;
};

AnalyticsLog& Analytics();

} // namespace zanto::platform
