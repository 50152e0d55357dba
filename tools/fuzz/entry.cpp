/*
 * Hands each input that libFuzzer makes to the linked fuzzer.
 */
#include "fuzz/Fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vantor::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
