/*
 * Tests the way from an image name to a texture: choosing the scaled variant, checking the file,
 * decoding it, and remembering the result. Each test writes its own images into a temporary folder
 * and loads them through a Textures object made for that folder and suffix. Failures are expected
 * to give null and a single message, whether the image is loaded directly or was prefetched by
 * workers first. The final test covers the size at which an image shows a texture.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TextureFixture.h"
#include "engine/Image.h"
#include "engine/Textures.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

TEST(Textures, VariantNameGoesBeforeTheExtension) {
  EXPECT_EQ(variantFileName("png_splat1.png", "@2x"), "png_splat1@2x.png");
  // The dot belongs to the folder and not to the file name, so it does not count as an extension
  // and the suffix goes at the end.
  EXPECT_EQ(variantFileName("dir.v1/bg", "@1_5x"), "dir.v1/bg@1_5x");
  EXPECT_EQ(variantFileName("a.png", ""), "a.png");
}

TEST(Textures, LoadVariantPicksTheScaledFileAndFallsBackToTheBase) {
  TextureFolder folder;
  folder.writePng("bg.png", 10, 20);
  folder.writePng("bg@2x.png", 20, 40);
  folder.writePng("only.png", 8, 8);

  Textures atHalf({.resources = Resources(folder.path()), .variantSuffix = "@2x"});
  EXPECT_EQ(atHalf.loadVariant("bg.png")->fileName(), "bg@2x.png");
  EXPECT_EQ(atHalf.loadVariant("only.png")->fileName(), "only.png");

  Textures atOnePointFive({.resources = Resources(folder.path()), .variantSuffix = "@1_5x"});
  EXPECT_EQ(atOnePointFive.loadVariant("bg.png")->fileName(), "bg.png");  // no @1_5x file

  Textures atOne({.resources = Resources(folder.path())});
  const auto texture = atOne.loadVariant("bg.png");
  EXPECT_EQ(texture->fileName(), "bg.png");
  EXPECT_EQ(texture->width(), 10);
  EXPECT_EQ(texture->height(), 20);
  // Compares pointers: load and loadVariant share one cache keyed by the file that was found, so
  // the image is not decoded twice.
  EXPECT_EQ(atOne.load("bg.png"), texture) << "cached";
}

TEST(Textures, AMissingImageIsNullWithOneMessage) {
  TextureFolder folder;
  Textures textures({.resources = Resources(folder.path())});
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(textures.load("png_nothere.png"), nullptr);
  // Without a suffix this asks for the same file again. The failure is remembered, so the second
  // call stays silent.
  EXPECT_EQ(textures.loadVariant("png_nothere.png"), nullptr);
  const std::string messages = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(messages, HasSubstr("png_nothere.png"));
  // The prefix appears once in a message, so equal first and last positions mean one message. The
  // check above rules out that there was none.
  EXPECT_EQ(messages.find("Textures:"), messages.rfind("Textures:")) << messages;
  EXPECT_THROW(Image({.texture = nullptr}), std::runtime_error);
}

TEST(Textures, ADamagedOrHostileFileIsRefusedBeforeDecodingWithOneMessage) {
  TextureFolder folder;
  folder.writePng("good.png", 4, 4);
  std::ifstream in(folder.path() / "good.png", std::ios::binary);
  // The damaged files are made from the bytes of a valid image, so each differs from it in one
  // respect.
  const std::string good{std::istreambuf_iterator<char>(in), {}};
  const auto write = [&](const std::string& name, std::string bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  };
  std::string longChunk = good;
  // The signature takes 8 bytes and the header chunk 25, so the next chunk's big-endian length
  // starts at byte 33. Byte 34 counts units of 65,536, and 0x70 of them claim over 7 million
  // bytes.
  longChunk[34] = '\x70';  // the length of the chunk after the header now runs far past the end
  write("longChunk.png", longChunk);
  // The closing IEND chunk is 12 bytes long, so cutting 6 leaves half of it.
  write("truncated.png", good.substr(0, good.size() - 6));
  std::string wide = good;
  // The width is big-endian in bytes 16 to 19, so this turns 4 into 0x01000004. The header's
  // checksum is left as it was, and the expected message is still the one about the size.
  wide[16] = '\x01';  // the header's width becomes 16,777,220 pixels
  write("wide.png", wide);
  write("notPng.png", "GIF89a");
  // Opening a FIFO without a writer would block, so the file type has to be checked first.
  ASSERT_EQ(::mkfifo((folder.path() / "fifo.png").c_str(), 0600), 0);

  Textures textures({.resources = Resources(folder.path())});
  // Shows that the source bytes are valid, so the refusals below come from the changes made to
  // them.
  ASSERT_NE(textures.load("good.png"), nullptr);
  const std::pair<const char*, const char*> cases[] = {
      {"longChunk.png", "a chunk runs past the end of the file"},
      {"truncated.png", "it ends before its last chunk"},
      {"wide.png", "it is larger than 16384 pixels a side"},
      {"notPng.png", "it is not a PNG image"},
      {"fifo.png", "it is not a regular file"},
  };
  for (const auto& [name, problem] : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(textures.load(name), nullptr);
    // The repeat must give null again without a second message, which the last check in this loop
    // counts.
    EXPECT_EQ(textures.load(name), nullptr);
    const std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(messages, HasSubstr(std::string(name) + "\" from "));
    EXPECT_THAT(messages, HasSubstr(problem)) << name;
    EXPECT_EQ(messages.find("Textures:"), messages.rfind("Textures:")) << messages;
  }
}

TEST(Textures, PrefetchedImagesLoadAsTheyWouldWithoutWithTheSameMessages) {
  TextureFolder folder;
  folder.writePng("bg.png", 10, 20);
  folder.writePng("bg@2x.png", 20, 40, 100);
  std::ofstream(folder.path() / "notPng.png", std::ios::binary) << "GIF89a";
  const Resources resources(folder.path());
  Textures plain({.resources = resources, .variantSuffix = "@2x"});
  Textures prefetched({.resources = resources, .variantSuffix = "@2x"});

  // The returned names are the files chosen, in the order asked. A damaged or missing image does
  // not fail here: its name falls back to the base and the problem is reported when it is loaded.
  EXPECT_EQ(prefetched.prefetchVariants({"bg.png", "notPng.png", "missing.png"}),
            (std::vector<std::string>{"bg@2x.png", "notPng.png", "missing.png"}));
  const auto expected = plain.load("bg@2x.png");
  const auto texture = prefetched.load("bg@2x.png");
  ASSERT_NE(texture, nullptr);
  // Once load has returned, the decoding is over, whether or not the worker had finished when it
  // was called.
  EXPECT_FALSE(prefetched.decoding("bg@2x.png"));
  EXPECT_EQ(texture->width(), 20);
  const SDL_Surface& a = *expected->surface();
  const SDL_Surface& b = *texture->surface();
  // Must hold before the comparison, because the byte count is taken from the first surface and is
  // used to read both.
  ASSERT_EQ(a.pitch, b.pitch);
  EXPECT_EQ(std::memcmp(a.pixels, b.pixels, static_cast<std::size_t>(a.pitch * a.h)), 0);
  for (const char* name : {"notPng.png", "missing.png"}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(prefetched.load(name), nullptr);
    EXPECT_EQ(prefetched.load(name), nullptr);
    const std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(messages, HasSubstr(std::string(name) + "\" from ")) << name;
    EXPECT_EQ(messages.find("Textures:"), messages.rfind("Textures:")) << messages;
  }

  // Destroyed at the end of the test with its images not fetched. It goes before the folder, which
  // was declared earlier, so the workers end while their files still exist.
  Textures leftUnloaded({.resources = resources});
  leftUnloaded.prefetch({"bg.png", "bg@2x.png"});  // its workers stop as it goes
}

TEST(Textures, ImageShowsAtItsContentSizeWhateverTheVariant) {
  TextureFolder folder;
  folder.writePng("pic@2x.png", 80, 40);
  Textures textures({.resources = Resources(folder.path()), .variantSuffix = "@2x"});
  const auto texture = textures.loadVariant("pic.png");
  Image fixed({.texture = texture, .width = 40, .height = 20});
  EXPECT_DOUBLE_EQ(fixed.width(), 40);
  EXPECT_DOUBLE_EQ(fixed.height(), 20);
  // Without a given size, the image takes the texture's own pixels: 80 here, against the 40 asked
  // for above.
  Image natural({.texture = texture});
  EXPECT_DOUBLE_EQ(natural.width(), 80);
}

}  // namespace
}  // namespace engine
