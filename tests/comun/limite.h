// A full disk without a disk: while one of these lives, no file of the
// process may grow past `bytes` (writes beyond fail with EFBIG instead of
// the signal that would end the test).
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

namespace prueba {

class DiscoLleno {
public:
    explicit DiscoLleno(std::size_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &viejo_);
        viejaSenal_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit l = viejo_;
        l.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &l);
    }
    ~DiscoLleno() {
        ::setrlimit(RLIMIT_FSIZE, &viejo_);
        ::signal(SIGXFSZ, viejaSenal_);
    }
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;

private:
    rlimit viejo_{};
    sighandler_t viejaSenal_ = SIG_DFL;
};

}  // namespace prueba
