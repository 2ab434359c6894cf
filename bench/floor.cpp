// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the first-frame benchmark: the same work as gotario-render
// with nothing of ours in it. A bare Qt Widgets window of the same size, with
// one line of text and two push buttons, rendered once and written as PNG
// the same way.
//
//   floor OUT.png
//   floor --no-write     renders the frame in full, writes nothing

#include <QApplication>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: floor OUT.png|--no-write\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1169, 583);
    QLabel text("Concientización sobre el consumo del agua", &window);
    text.move(296, 32);
    QPushButton restart("Reiniciar", &window);
    restart.setGeometry(1080, 8, 75, 25);
    QPushButton credits("Créditos", &window);
    credits.setGeometry(1088, 551, 75, 25);
    window.show();

    const QImage frame = window.grab().toImage();
    if (std::strcmp(argv[1], "--no-write") == 0)
        return frame.isNull() ? 1 : 0;
    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "png");
    writer.setCompression(1);
    if (!writer.write(frame)) {
        std::fprintf(stderr, "floor: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
