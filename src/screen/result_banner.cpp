/*
 * Builds a framed, hidden banner over the field, with a bold wrapped title and two centred
 * buttons; announce sets the text, sizes and places the banner, then shows it. もう一度 hides the
 * banner before running the callback, while 閉じる only hides it.
 */
#include "screen/result_banner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vk2 {
namespace {

constexpr int kBannerWidth = 280;
constexpr int kTitlePoints = 16;

} // namespace

ResultBanner::ResultBanner(QWidget* field, std::function<void()> again)
    : QFrame(field), text_(new QLabel(this)), again_(std::move(again)) {
    setObjectName(QStringLiteral("ResultBanner"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 240));
    setPalette(palette);

    QFont title = font();
    title.setPointSize(kTitlePoints);
    title.setBold(true);
    text_->setFont(title);
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);

    auto* replay = new QPushButton(QStringLiteral("もう一度"), this);
    replay->setObjectName(QStringLiteral("BannerAgain"));
    replay->setToolTip(QStringLiteral("全員を入場し直して、次の戦闘の用意をします"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("BannerClose"));
    // Hiding first means the callback finds the banner closed, so it can announce again without
    // the banner then being hidden.
    connect(replay, &QPushButton::clicked, this, [this] {
        hide();
        again_();
    });
    connect(close, &QPushButton::clicked, this, &QWidget::hide);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(replay);
    buttons->addWidget(close);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addWidget(text_);
    column->addLayout(buttons);
    hide();
}

void ResultBanner::announce(const QString& text) {
    text_->setText(text);
    // The width is fixed before adjustSize, so the wrapped text's height follows from 280 pixels.
    setFixedWidth(kBannerWidth);
    adjustSize();
    const QWidget* field = parentWidget();
    // The banner is centred across and a third of the way down: on a 600-high field, a 150-high
    // banner sits at y = (600 - 150) / 3 = 150.
    move((field->width() - width()) / 2, (field->height() - height()) / 3);
    show();
    raise();
    if (auto* replay = findChild<QPushButton*>(QStringLiteral("BannerAgain"))) replay->setFocus();
}

} // namespace vk2
