// The Win32 API carries handles and pointers in integers: the parameters of
// messages, window data and the results of window procedures. This turns such
// an integer back into the pointer it holds, in one place.
#pragma once

#include <type_traits>

namespace kavelo {

template <typename Pointer, typename Integer>
Pointer from_param(Integer value) {
    // The size of the pointer type itself is meant here.
    static_assert(std::is_pointer_v<Pointer> && std::is_integral_v<Integer> &&
                  sizeof(Integer) == sizeof(Pointer));  // NOLINT(bugprone-sizeof-expression)
    return reinterpret_cast<Pointer>(value);            // NOLINT(performance-no-int-to-ptr)
}

}  // namespace kavelo
