/*
 * Appends events as lines of JSON to a local file once collecting is on. The line is built before
 * MakeRoomFor runs, since its exact length decides whether the file is moved aside first.
 */
#include "platform/analytics.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/mailbox.h"

#include <nlohmann/json.hpp>

namespace zanto::platform {

AnalyticsLog::AnalyticsLog(Mailbox& mailbox, const TimeSource& clock, std::filesystem::path file)
    : m_Mailbox(mailbox), m_Clock(clock), m_File(std::move(file))
{
}

void AnalyticsLog::Initialize(std::string environment, std::function<void(bool)> done)
{
    m_Environment = std::move(environment);
    m_Mailbox.Post([done = std::move(done)] { done(true); });
}

void AnalyticsLog::SendEvent(const std::string& name, const Parameters& parameters)
{
    if (!m_Collecting)
        return;

    const nlohmann::json event = {
        {"event", name},
        {"time", m_Clock.Now().ToText()},
        {"environment", m_Environment},
        {"parameters", parameters},
    };
    // Indent -1 keeps the event on one line, and the replace handler substitutes invalid UTF-8,
    // which would otherwise throw.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    MakeRoomFor(line.size());
    AppendToFile(m_File, line);
}

void AnalyticsLog::MakeRoomFor(std::size_t bytes) const
{
    std::error_code error;
    // With no file yet this sets the error, and nothing is moved.
    const auto size = std::filesystem::file_size(m_File, error);
    if (!error && size + bytes > LargestFile)
        std::filesystem::rename(m_File, m_File.string() + ".old", error);
}

} // namespace zanto::platform
