/*
 * Checks bare deflate streams against bytes laid out by hand, by round trips, and with broken or
 * oversized input, for which inflate gives an empty result.
 */
#include "platform/codec/Deflate.h"

#include <gtest/gtest.h>

#include <random>

namespace velmora {
namespace {

TEST(DeflateTest, ReadsAndWritesStreamsWithoutAHeader)
{
    // One stored block: the final flag, the length 2 with its low byte first, the complement of
    // that length, then the two bytes as they are.
    const Bytes storedBlock{0x01, 0x02, 0x00, 0xFD, 0xFF, 'h', 'i'};
    EXPECT_EQ(Deflate::inflate(storedBlock), (Bytes{'h', 'i'}));
    EXPECT_EQ(Deflate::compress({}), (Bytes{0x03, 0x00}));
}

TEST(DeflateTest, RestoresWhatItCompressed)
{
    Bytes noise(300'000);
    std::ranges::generate(noise, std::minstd_rand());
    for (const Bytes& bytes : {Bytes(), Bytes(65'536, 7), noise})
        EXPECT_EQ(Deflate::inflate(Deflate::compress(bytes)), bytes);
}

TEST(DeflateTest, RefusesBrokenStreamsAndBombs)
{
    const Bytes bomb = Deflate::compress(Bytes(1'000'000));
    EXPECT_TRUE(Deflate::inflate(bomb, 1'000'000));
    // The limit is inclusive: exactly the real size passes, and one byte less is refused.
    EXPECT_FALSE(Deflate::inflate(bomb, 999'999));
    EXPECT_FALSE(Deflate::inflate(std::span(bomb).first(bomb.size() / 2)));
    EXPECT_FALSE(Deflate::inflate(Bytes{0xFF, 0xFF, 0xFF}));
    EXPECT_FALSE(Deflate::inflate({}));
}

} // namespace
} // namespace velmora
