// Control images: a picture compared with an image stored with the tests, allowing a small
// share of its pixels to differ (antialiased texts and line ends fall a pixel apart with another
// font engine). With ZAB_UPDATE_CONTROL_IMAGES=1 in the environment the stored image is written
// instead, to be looked at and committed.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>

namespace controlimages {

// True when the pixels differ in a channel by more than a trace of antialiasing.
inline bool differs(QRgb a, QRgb b) {
    constexpr int tolerance = 48;
    return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
           std::abs(qBlue(a) - qBlue(b)) > tolerance;
}

// The image against the stored one at `path`: the same size, and at most `share` of its pixels
// different. On a mismatch the image is written beside the system's temporary files for a look.
inline ::testing::AssertionResult matches(const QImage& image, const QString& path,
                                          double share = 0.003) {
    if (qEnvironmentVariableIntValue("ZAB_UPDATE_CONTROL_IMAGES") == 1) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path)) {
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        }
        return ::testing::AssertionSuccess() << "written";
    }
    const QImage control(path);
    if (control.isNull()) {
        return ::testing::AssertionFailure() << "no control image " << path.toStdString();
    }
    const QString actual =
        QDir::temp().filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".actual.png"));
    if (control.size() != image.size()) {
        image.save(actual);
        return ::testing::AssertionFailure()
               << "size " << image.width() << "x" << image.height() << " instead of "
               << control.width() << "x" << control.height() << " (see " << actual.toStdString()
               << ")";
    }
    const QImage a = image.convertToFormat(QImage::Format_RGB32);
    const QImage b = control.convertToFormat(QImage::Format_RGB32);
    long different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            different += differs(a.pixel(x, y), b.pixel(x, y)) ? 1 : 0;
        }
    }
    const long allowed = long(share * double(a.width()) * a.height());
    if (different > allowed) {
        image.save(actual);
        return ::testing::AssertionFailure() << different << " pixels differ, " << allowed
                                             << " allowed (see " << actual.toStdString() << ")";
    }
    return ::testing::AssertionSuccess();
}

} // namespace controlimages
