#pragma once
// The coroutine library under one name. Compilers whose standard library predates C++20's
// <coroutine> (the libc++ that the browser build's toolchain ships) still have the same
// types under std::experimental, and the language feature looks there too.

#if __has_include(<coroutine>)
#include <coroutine>
namespace escape::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace escape::co
#else
#include <experimental/coroutine>
namespace escape::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace escape::co
#endif
