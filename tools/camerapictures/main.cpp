// Draws the two camera pictures that lie beside the program:
//   shelterOff.png  64x64 grayscale: what a covered lens shows (dim sensor noise). Its histogram
//                   spreads over 160 grey levels, so a uniform or all-black frame never looks
//                   like it (they share at most half of the empty bins).
//   background.jpg  the debug overlay's canvas, larger than the frame region at (40, 150).
//
//   senzo_camerapictures <out-dir>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: senzo_camerapictures <out-dir>\n");
        return 2;
    }
    const std::string out = argv[1];

    constexpr int kSide = 64;
    constexpr int kLevels = 160;
    cv::Mat shutter(kSide, kSide, CV_8UC1);
    // Every level appears, in a fixed scrambled order: the picture is the same on every build.
    unsigned state = 12345u;
    for (int i = 0; i < kSide * kSide; ++i) {
        state = state * 1103515245u + 12345u;
        const int level = (i < kLevels) ? i : static_cast<int>((state >> 16) % kLevels);
        shutter.at<unsigned char>(i / kSide, i % kSide) = static_cast<unsigned char>(level);
    }
    cv::randShuffle(shutter, 1.0, nullptr);

    cv::Mat background(680, 720, CV_8UC3);
    for (int y = 0; y < background.rows; ++y)
        background.row(y).setTo(cv::Scalar(60 + y / 8, 48 + y / 10, 40 + y / 12));
    cv::rectangle(background, cv::Rect(30, 140, 660, 500), cv::Scalar(90, 90, 90), 2);
    cv::putText(background, "Torvex Senzo", cv::Point(40, 110), cv::FONT_HERSHEY_SIMPLEX, 1.0,
                cv::Scalar(230, 230, 230), 2);

    if (!cv::imwrite(out + "/shelterOff.png", shutter) || !cv::imwrite(out + "/background.jpg", background)) {
        std::fprintf(stderr, "senzo_camerapictures: cannot write into %s\n", out.c_str());
        return 1;
    }
    return 0;
}
