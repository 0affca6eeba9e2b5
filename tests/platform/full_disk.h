#pragma once

#include <csignal>
#include <sys/resource.h>

namespace zanto::platform {

// While it lives, no file of this process can be written beyond its first few bytes.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        const rlimit full{8, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_Before);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    rlimit m_Before{};
    void (*m_Handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace zanto::platform
