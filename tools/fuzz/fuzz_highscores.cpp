// libFuzzer entry: any bytes as highscores.txt, the ten best.
#include "RecordsProperty.h"

#include <cstdio>
#include <cstdlib>

// A broken property prints its reason to stderr and then aborts, so libFuzzer keeps the input as a
// crash; 0 is the value libFuzzer expects otherwise.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::string why = kz::fuzz::CheckHighScoreBytes(bytes);
    if (!why.empty()) {
        std::fprintf(stderr, "highscores property broken: %s\n", why.c_str());
        std::abort();
    }
    return 0;
}
