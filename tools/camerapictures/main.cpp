// Draws the two camera pictures that lie beside the program:
//   shelterOff.png  64x64 grayscale: what a camera behind a closed shutter gives. A 640x480
//                   frame at grey level 2 with sensor noise of 5 levels (clipped at black), scaled
//                   down as the covered-lens test scales every frame; its histogram is a narrow
//                   band over levels 0..12. The level and the noise were chosen by measuring the
//                   covered-lens test on natural photos and on dark noisy frames (app/engine/sensing/README.md).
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

    // Fixed seed: the picture is the same on every build.
    constexpr int kSide = 64;
    constexpr double kShutterLevel = 2.0;
    constexpr double kSensorNoise = 5.0;
    cv::Mat covered(480, 640, CV_32F);
    cv::RNG(20240307).fill(covered, cv::RNG::NORMAL, kShutterLevel, kSensorNoise);
    covered.convertTo(covered, CV_8U);  // rounds and clips at 0
    cv::Mat shutter;
    cv::resize(covered, shutter, cv::Size(kSide, kSide), 0, 0, cv::INTER_LINEAR);

    cv::Mat background(680, 720, CV_8UC3);
    for (int y = 0; y < background.rows; ++y) background.row(y).setTo(cv::Scalar(60 + y / 8, 48 + y / 10, 40 + y / 12));
    cv::rectangle(background, cv::Rect(30, 140, 660, 500), cv::Scalar(90, 90, 90), 2);
    cv::putText(background, "Torvex Senzo", cv::Point(40, 110), cv::FONT_HERSHEY_SIMPLEX, 1.0,
                cv::Scalar(230, 230, 230), 2);

    if (!cv::imwrite(out + "/shelterOff.png", shutter) || !cv::imwrite(out + "/background.jpg", background)) {
        std::fprintf(stderr, "senzo_camerapictures: cannot write into %s\n", out.c_str());
        return 1;
    }
    return 0;
}
