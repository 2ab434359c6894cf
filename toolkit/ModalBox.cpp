// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModalBox.h"

#include "KeyHolds.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <deque>
#include <utility>

namespace toolkit {

namespace {

struct Waiting {
    QPointer<QMessageBox> box;
    std::function<void(QAbstractButton*)> answered;
};

QPointer<QMessageBox> g_open;
std::deque<Waiting> g_waiting;

void openNow(QMessageBox* box, std::function<void(QAbstractButton*)> answered);

void openNextWaiting()
{
    while (!g_open && !g_waiting.empty()) {
        Waiting next = std::move(g_waiting.front());
        g_waiting.pop_front();
        if (next.box)  // its owner may have gone while it waited
            openNow(next.box, std::move(next.answered));
    }
}

void openNow(QMessageBox* box, std::function<void(QAbstractButton*)> answered)
{
    g_open = box;
    QObject::connect(box, &QDialog::finished, box, [box, answered = std::move(answered)] {
        // Deleted once its own signal has returned. It no longer blocks the
        // windows when the next one opens: two boxes never block together.
        box->deleteLater();
        g_open = nullptr;
        if (answered)
            answered(box->clickedButton());
        openNextWaiting();
    });
    // A box that goes without being dismissed (its owner destroyed) lets the next one open.
    QObject::connect(box, &QObject::destroyed, [] { openNextWaiting(); });
    // A key held down when the box opens (the one that opened it) neither
    // presses its button nor closes it as it repeats.
    KeyHolds::ignoreRepeatsOn(box);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

} // namespace

void openModalBox(QMessageBox* box, std::function<void(QAbstractButton* chosen)> answered)
{
    if (g_open) {
        g_waiting.push_back({box, std::move(answered)});
        return;
    }
    openNow(box, std::move(answered));
}

int endAfterModalBox(QMessageBox* box, int status)
{
    openModalBox(box, [status](QAbstractButton*) { QCoreApplication::exit(status); });
    return QApplication::exec();
}

} // namespace toolkit
