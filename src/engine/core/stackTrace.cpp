#include "engine/core/stackTrace.hpp"

#include <cxxabi.h>
#include <dlfcn.h>

#include <boost/stacktrace.hpp>

namespace {

constexpr std::size_t deepestTrace = 32;
thread_local boost::stacktrace::stacktrace lastThrow{0, 0};

}

// By the time an exception is caught its stack is gone, so the addresses are noted on the way into the runtime.
extern "C" void __cxxabiv1::__cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto runtimeThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    lastThrow = boost::stacktrace::stacktrace(1, deepestTrace);
    runtimeThrow(exception, type, destroy);
    __builtin_unreachable();
}

namespace stackTrace {

std::string ofCaller() { return to_string(boost::stacktrace::stacktrace(1, deepestTrace)); }
std::string ofLastThrow() { return to_string(lastThrow); }

}
