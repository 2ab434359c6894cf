// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShowMessage.h"

#include "BoxOnScreen.h"
#include "ModalBox.h"
#include "UiAutomationNotice.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace toolkit {

namespace {

MessagePresenter g_presenter;
QPointer<QWidget> g_owner;

class CenteredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
#ifdef Q_OS_WIN
        // Windows' screen readers read a box's title and its button as it
        // opens; its text reaches them as a notification.
        if (QAccessibleInterface* box = QAccessible::queryAccessibleInterface(this))
            tellUiAutomation(*box, text());
#endif
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
};

} // namespace

void setMessagePresenter(MessagePresenter presenter)
{
    g_presenter = std::move(presenter);
}

void setMessageOwner(QWidget* owner)
{
    g_owner = owner;
}

void ShowMessage(const QString& text)
{
    if (g_presenter) {
        g_presenter(text);
        return;
    }
    QWidget* owner = g_owner ? g_owner.data() : QApplication::activeWindow();
    auto* box = new CenteredMessageBox(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                                       QMessageBox::Ok, owner);
    box->setObjectName("ShowMessage");
    keepBoxOnScreen(*box, owner);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setIcon(QIcon());  // a plain button: the style would add a stock picture
    // Closing, it unblocks the windows it blocked, which then learn where the pointer is.
    openModalBox(box);
}

} // namespace toolkit
