#pragma once
// While a GuardedArrays lives, every array made with new[] (pixel blocks among them) ends exactly
// where an inaccessible page begins: a read or write one byte past its end faults at once, in
// code the sanitizers do not see into (libyuv) as well. Arrays made outside that time behave as
// usual; arrays made inside it may be freed at any time after.

struct GuardedArrays {
    GuardedArrays();
    ~GuardedArrays();
    GuardedArrays(const GuardedArrays&) = delete;
    GuardedArrays& operator=(const GuardedArrays&) = delete;
};
