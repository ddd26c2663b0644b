/*
 * Tests BlockingQueue for emptiness, first-in-first-out order, waking a blocked waitAndPop with a
 * push, and keeping every value in order between one producer and one consumer thread.
 */
#include "core/BlockingQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(BlockingQueue, EmptyAndFirstInFirstOut) {
    BlockingQueue<std::string> q;
    EXPECT_TRUE(q.empty());
    std::string a = "a";
    q.push(a);
    EXPECT_EQ(a, "a");  // the caller's value is untouched
    EXPECT_FALSE(q.empty());
    EXPECT_EQ(q.waitAndPop(), "a");
    EXPECT_TRUE(q.empty());

    // The const char* texts become std::string elements on the way in.
    for (const char* s : {"1", "2", "3"}) q.push(s);
    EXPECT_EQ(q.waitAndPop(), "1");
    EXPECT_EQ(q.waitAndPop(), "2");
    EXPECT_EQ(q.waitAndPop(), "3");
    EXPECT_TRUE(q.empty());
}

TEST(BlockingQueue, BlockedTakerIsWokenByAPush) {
    BlockingQueue<int> q;
    std::atomic<bool> got{false};
    int value = 0;
    std::thread taker([&] {
        value = q.waitAndPop();
        got = true;
    });
    // The pause gives the taker time to block; a waitAndPop that returned without a value would
    // already have set got.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(got.load());
    q.push(42);
    taker.join();
    EXPECT_TRUE(got.load());
    EXPECT_EQ(value, 42);
}

TEST(BlockingQueue, TwoThreadStressKeepsEveryValueInOrder) {
    BlockingQueue<int> q;
    constexpr int kCount = 200000;
    std::vector<int> seen;
    seen.reserve(kCount);
    // Only the consumer touches seen until the joins, so the vector needs no lock.
    std::thread consumer([&] {
        for (int i = 0; i < kCount; ++i) seen.push_back(q.waitAndPop());
    });
    std::thread producer([&] {
        for (int i = 0; i < kCount; ++i) q.push(i);
    });
    producer.join();
    consumer.join();
    ASSERT_EQ(seen.size(), static_cast<size_t>(kCount));
    // ASSERT stops at the first out-of-order value instead of reporting thousands.
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(seen[i], i);
    EXPECT_TRUE(q.empty());
}

}  // namespace
