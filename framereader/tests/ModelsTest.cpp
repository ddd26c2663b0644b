/*
 * Checks the model classes that turn frame formats and source groups into display text, and into
 * fixed-layout records with UTF-16 text fields. FrameFormatModel supplies the display name and
 * format matching. makeFormatEntry and makeSourceEntry fill the records, whose sizes and offsets
 * are pinned here. The source-group model builds one info model per source and names it from kind
 * and stream type.
 */
#include "Models.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace SDKTemplate;

namespace {

// Leaving the size or rate optional empty exercises the branches for a format that has no video
// size or no frame rate.
mc::FormatPtr format(const char* subtype, std::optional<mc::VideoFormat> video, std::optional<mc::MediaRatio> rate) {
    auto f = std::make_shared<mc::MediaFrameFormat>();
    f->subtype = subtype;
    f->videoFormat = video;
    f->frameRate = rate;
    return f;
}

// Narrows a zero-terminated UTF-16 string to ASCII, turning every code unit of 128 or above into
// '?'.
std::string text(const char16_t* s) {
    std::string out;
    for (; *s; ++s) out += static_cast<char>(*s < 128 ? *s : '?');
    return out;
}

}  // namespace

TEST(FrameFormatModel, DisplayTextAndEntries) {
    struct Case {
        mc::FormatPtr f;
        const char* display;  // model text
        const char* entry;    // record text
        std::int32_t w, h, fps;
    };
    // 30000/1001 ≈ 29.97 shows as 29, so the rate is truncated. With size or rate missing, the
    // model text shows '?' but the record shows 0. A zero denominator gives 0fps.
    const Case cases[] = {
        {format("NV12", mc::VideoFormat{640, 480}, mc::MediaRatio{30, 1}), "Video | NV12 | 640 x 480 | 30fps",
         "Video | NV12 | 640 x 480 | 30fps", 640, 480, 30},
        {format("YUY2", mc::VideoFormat{1280, 720}, mc::MediaRatio{30000, 1001}), "Video | YUY2 | 1280 x 720 | 29fps",
         "Video | YUY2 | 1280 x 720 | 29fps", 1280, 720, 29},
        {format("L8", std::nullopt, std::nullopt), "Video | L8 | ? x ? | ?fps", "Video | L8 | 0 x 0 | 0fps", 0, 0, 0},
        {format("D16", mc::VideoFormat{8, 6}, mc::MediaRatio{15, 0}), "Video | D16 | 8 x 6 | 0fps",
         "Video | D16 | 8 x 6 | 0fps", 8, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        EXPECT_EQ(FrameFormatModel(c.f).DisplayName(), c.display);
        const FrameFormatEntry e = makeFormatEntry(*c.f);
        EXPECT_EQ(e.width, c.w);
        EXPECT_EQ(e.height, c.h);
        EXPECT_EQ(e.fps, c.fps);
        EXPECT_EQ(text(e.majorType), "Video");
        EXPECT_EQ(text(e.subtype), c.f->subtype);
        EXPECT_EQ(text(e.display), c.entry);
    }
}

TEST(FrameFormatModel, MatchesFormat) {
    const auto base = format("NV12", mc::VideoFormat{640, 480}, mc::MediaRatio{30, 1});
    const FrameFormatModel model(base);
    EXPECT_TRUE(model.MatchesFormat(format("NV12", mc::VideoFormat{640, 480}, mc::MediaRatio{30, 1})));
    // The subtype comparison is case-sensitive.
    EXPECT_FALSE(model.MatchesFormat(format("nv12", mc::VideoFormat{640, 480}, mc::MediaRatio{30, 1})));  // ordinal
    EXPECT_FALSE(model.MatchesFormat(format("NV12", mc::VideoFormat{640, 360}, mc::MediaRatio{30, 1})));
    // 60/2 equals 30 fps, yet it does not match. Numerator and denominator are compared as given,
    // not as a reduced ratio.
    EXPECT_FALSE(model.MatchesFormat(format("NV12", mc::VideoFormat{640, 480}, mc::MediaRatio{60, 2})));
    // A missing size does not match a present one.
    EXPECT_FALSE(model.MatchesFormat(format("NV12", std::nullopt, mc::MediaRatio{30, 1})));
    EXPECT_FALSE(model.MatchesFormat(nullptr));
    // A null format matches only another null.
    EXPECT_TRUE(FrameFormatModel(nullptr).MatchesFormat(nullptr));
    EXPECT_TRUE(FrameFormatModel(format("L8", std::nullopt, std::nullopt))
                    .MatchesFormat(format("L8", std::nullopt, std::nullopt)));
}

TEST(SelectionRecords, LayoutAndTextCut) {
    // 1040 bytes = two 260-unit char16_t arrays of 520 bytes each. The format record is three
    // int32 fields (12 bytes) plus three such arrays (1560 bytes), which gives offsets 12, 532 and
    // 1052.
    EXPECT_EQ(sizeof(FrameSourceEntry), 1040u);
    EXPECT_EQ(offsetof(FrameSourceEntry, displayName), 520u);
    EXPECT_EQ(sizeof(FrameFormatEntry), 1572u);
    EXPECT_EQ(offsetof(FrameFormatEntry, fps), 8u);
    EXPECT_EQ(offsetof(FrameFormatEntry, majorType), 12u);
    EXPECT_EQ(offsetof(FrameFormatEntry, subtype), 532u);
    EXPECT_EQ(offsetof(FrameFormatEntry, display), 1052u);

    // A 300-character id is cut to 259 code units, leaving index 259 for the terminator.
    const std::string longId(300, 'x');
    // The two-byte UTF-8 sequence becomes one UTF-16 unit and the four-byte one becomes a
    // surrogate pair. toUtf8 turns them back into the same bytes.
    const FrameSourceEntry e = makeSourceEntry(longId, "Caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(std::u16string(e.id).size(), 259u);
    EXPECT_EQ(e.id[259], u'\0');
    EXPECT_EQ(std::u16string(e.displayName), u"Caf\u00E9 \U0001F600");
    EXPECT_EQ(toUtf8(e.displayName), "Caf\xC3\xA9 \xF0\x9F\x98\x80");
}

TEST(SourceModels, DisplayNamesFromKindAndStreamType) {
    mc::GroupDescription d;
    d.id = "group";
    d.displayName = "Cam";
    // Each source's display name joins its kind and stream type with a space.
    d.sources.push_back({"s0", mc::MediaFrameSourceKind::Color, mc::MediaStreamType::VideoPreview, {}, 0});
    d.sources.push_back({"s1", mc::MediaFrameSourceKind::Depth, mc::MediaStreamType::Photo, {}, 0});
    const auto group = mc::MediaFrameSourceGroup::create(nullptr, d);
    const FrameSourceGroupModel model(group);
    EXPECT_EQ(model.Id(), "group");
    EXPECT_EQ(model.DisplayName(), "Cam");
    ASSERT_EQ(model.SourceInfos().size(), 2u);
    EXPECT_EQ(model.SourceInfos()[0]->DisplayName(), "Color VideoPreview");
    EXPECT_EQ(model.SourceInfos()[1]->DisplayName(), "Depth Photo");
    // Each info model keeps a pointer back to the group it came from.
    EXPECT_EQ(model.SourceInfos()[1]->SourceGroup(), group);
    EXPECT_EQ(model.SourceInfos()[1]->Id(), "s1");
}
