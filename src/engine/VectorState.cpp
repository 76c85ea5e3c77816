#include "engine/VectorState.h"

namespace engine {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

namespace {

__attribute__((target("avx"))) void zeroUpper() {
    __builtin_ia32_vzeroupper();
}

} // namespace

void releaseUpperVectorState() {
    // Whether the processor and the operating system support AVX (the instruction exists).
    static const bool withAvx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    if (withAvx) {
        zeroUpper();
    }
}

#else

void releaseUpperVectorState() {}

#endif

} // namespace engine
