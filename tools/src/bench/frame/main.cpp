/*
 * Times one bus message delivered to a single listener, then counts the heap allocations of a
 * million such sends by replacing the global operator new.
 */
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "bench/Figure.h"
#include "frame/bus/BusClient.h"
#include "support/Sandbox.h"

namespace {

size_t allocations = 0;

}  // namespace

// The default array and nothrow forms call this one, so they are counted too.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }

int main() {
    constexpr int Sends = 1'000'000;
    Sandbox sandbox;
    BusClient client;
    client.AddListener<MessageID::Event_Battle_UpdateHpRate>([](float rate) { benchmark::DoNotOptimize(rate); });
    const auto send = [&client] { client.SendMessage<MessageID::Event_Battle_UpdateHpRate>(0.5f); };

    PrintFigure("bus_send_ns", SecondsPerCall(Sends, send) * 1e9, "ns");

    // Reset only now, because the set-up, the timed sends and the printing may allocate as well.
    allocations = 0;
    for (int sent = 0; sent < Sends; ++sent) send();
    // The total over all sends, so that even a rare allocation shows.
    PrintFigure("bus_send_allocations", static_cast<double>(allocations), "allocations");
}
