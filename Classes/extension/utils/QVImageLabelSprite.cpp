/*
 * Turns text into a row of picture sprites, and lets a formatted label count from one number to
 * another. Text reaches the base layout, which looks each character up in the picture map and
 * rebuilds the row unless nothing has changed. The formatted label keeps the value set apart from
 * the text shown, because the count action rewrites the shown text on its updates while the value
 * already holds the target. Pictures must be mapped before the text is set, since a missing one is
 * skipped.
 */
#include "extension/utils/QVImageLabelSprite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

QVImageLabelSprite* QVImageLabelSprite::node()
{
    return eng::createObject<QVImageLabelSprite>();
}

QVImageLabelSprite::~QVImageLabelSprite()
{
    // Drops the label's own references, taken when the row was laid out.
    for (eng::Sprite* s : m_sprites) s->release();
}

bool QVImageLabelSprite::init()
{
    return eng::Node::init();
}

void QVImageLabelSprite::mapTextWithImageName(char character, const std::string& imageName)
{
    m_characterMap[std::string(1, character)] = imageName;
    m_laidOut = false;
}

// The layout looks text up one byte at a time, so a key is found when it is exactly one byte long.
void QVImageLabelSprite::mapTextWithImageName(const std::string& character, const std::string& imageName)
{
    m_characterMap[character] = imageName;
    m_laidOut = false;
}

void QVImageLabelSprite::setAnchorPoint(const eng::Vec2& point)
{
    // The sprites already shown do not move here; the new anchor takes effect the next time a text
    // is set.
    m_digitAnchor = point;
    m_laidOut = false;
}

void QVImageLabelSprite::clearSprites()
{
    // The sprites outlive this release because the label still holds them as children. The removal
    // below takes away every child, so anything else added to the label goes too.
    for (eng::Sprite* s : m_sprites) s->release();
    m_sprites.clear();
    removeAllChildrenWithCleanup(true);
}

void QVImageLabelSprite::setText(const std::string& text)
{
    setTextWithSpace(text, m_space, m_fileType, m_alignment);
}

void QVImageLabelSprite::setTextWithSpace(const std::string& text, float space, QVImageLabelSpriteFileType fileType,
                                          QVImageLabelSpriteTextAlignment alignment)
{
    // A counter sets its text every frame: the same text keeps its sprites.
    if (m_laidOut && text == m_text && space == m_space && fileType == m_fileType && alignment == m_alignment) {
        return;
    }
    // Set even if pictures turn out to be missing, so the same text is not looked up and logged
    // again on each call until a mapping, the anchor or a layout value changes.
    m_laidOut = true;
    m_space = space;
    m_text = text;
    m_fileType = fileType;
    m_alignment = alignment;
    // A single character has no gap to keep; the stored space stays for longer texts.
    const float gap = text.size() < 2 ? 0.0f : space;

    clearSprites();

    float total = 0;
    for (char c : text) {
        auto it = m_characterMap.find(std::string(1, c));
        if (it == m_characterMap.end()) {
            eng::log("QVImageLabelSprite: no picture for the character '%c' in \"%s\"", c, text.c_str());
            continue;
        }
        eng::Sprite* sprite = fileType != QVImageLabelSpriteFileTypeImage
                                  ? eng::Sprite::createWithSpriteFrameName(it->second)
                                  : eng::Sprite::create(it->second);
        if (!sprite) {
            eng::log("QVImageLabelSprite: picture %s for '%c' cannot be loaded", it->second.c_str(), c);
            continue;
        }
        // Keeps the pointers in m_sprites valid apart from the child list; clearSprites and the
        // destructor give the reference back.
        sprite->retain();
        m_sprites.push_back(sprite);
        total += gap + sprite->getContentSize().width;
    }

    // The total holds one gap per sprite, the last included. Three digits 20 wide with a gap of 2
    // give 66, so a centred row starts at -33 and its sprites stand at -33, -11 and 11.
    float start = 0;
    if (alignment == QVImageLabelSpriteTextAlignmentLeft)
        start = 0;
    else if (alignment == QVImageLabelSpriteTextAlignmentCenter)
        start = -total / 2;
    else
        start = -total;

    // Counts over the sprites made, not the characters, so a skipped character leaves no hole in
    // the row.
    for (size_t i = 0; i < m_sprites.size(); ++i) {
        eng::Sprite* sprite = m_sprites[i];
        sprite->setAnchorPoint(m_digitAnchor);
        // Digit pictures share one width, so each sprite's own width serves as the pitch.
        sprite->setPosition(start + static_cast<float>(i) * (gap + sprite->getContentSize().width), 0);
        addChild(sprite);
    }
}

// --- formatted label

QVImageLabelSpriteFormated* QVImageLabelSpriteFormated::create(QVImageLabelSpriteFileType fileType,
                                                               QVImageLabelSpriteTextAlignment alignment,
                                                               unsigned maxLength, unsigned remainder)
{
    return eng::createObject<QVImageLabelSpriteFormated>(fileType, alignment, maxLength, remainder);
}

bool QVImageLabelSpriteFormated::init(QVImageLabelSpriteFileType fileType, QVImageLabelSpriteTextAlignment alignment,
                                      unsigned maxLength, unsigned remainder)
{
    if (!QVImageLabelSprite::init()) return false;
    setFileType(fileType);
    setAlignment(alignment);
    setMaxLength(maxLength);
    setRemainder(remainder);
    return true;
}

void QVImageLabelSpriteFormated::setText(const std::string& text)
{
    if (text == m_valueText) return;
    m_valueText = text;
    displayString(text);
}

void QVImageLabelSpriteFormated::setText(const std::string& text, float duration)
{
    if (text == m_valueText) return;
    // The stored value must still be the old one here, or the call below would see no change and
    // return without showing anything.
    if (duration == 0) {
        setText(text);
        return;
    }
    // The start is the last target, not the number on show: a count from 10 to 50 cut off at 30 by
    // a new value of 80 goes on from 50.
    const std::string from = m_valueText.empty() ? std::string("0") : m_valueText;
    stopActionByTag(kCountActionTag);
    // Only the leading decimal integer of each text is counted; a text without one counts as 0.
    auto* count = QVImageLabelSpriteFromTo::create(duration, std::strtoll(from.c_str(), nullptr, 10),
                                                   std::strtoll(text.c_str(), nullptr, 10));
    if (count) {
        count->setTag(kCountActionTag);
        runAction(count);
    }
    m_valueText = text;
}

void QVImageLabelSpriteFormated::displayString(const std::string& text)
{
    // The base methods are named outright because the overrides here work on the value: a plain
    // setText would replace the count's target with a number from the middle of it.
    if (text == QVImageLabelSprite::getText()) return;
    QVImageLabelSprite::setText(text);
}

// --- count action

QVImageLabelSpriteFromTo* QVImageLabelSpriteFromTo::create(float duration, long long from, long long to)
{
    return eng::createObject<QVImageLabelSpriteFromTo>(duration, from, to);
}

bool QVImageLabelSpriteFromTo::initWithDuration(float duration, long long from, long long to)
{
    if (!eng::ActionInterval::initWithDuration(duration)) return false;
    m_from = from;
    m_to = to;
    return true;
}

QVImageLabelSpriteFromTo* QVImageLabelSpriteFromTo::clone() const
{
    return create(getDuration(), m_from, m_to);
}

QVImageLabelSpriteFromTo* QVImageLabelSpriteFromTo::reverse() const
{
    return create(getDuration(), m_to, m_from);
}

void QVImageLabelSpriteFromTo::startWithTarget(eng::Node* target)
{
    eng::ActionInterval::startWithTarget(target);
}

void QVImageLabelSpriteFromTo::update(float t)
{
    auto* label = dynamic_cast<QVImageLabelSpriteFormated*>(getTarget());
    if (!label) return;
    long long value;
    // The end bypasses the arithmetic, since a double cannot hold every integer above 2 to the
    // 53rd.
    if (t >= 1.0f) {
        value = m_to;
    } else {
        // The span of two extreme values does not fit in 64 bits, and a float would round
        // large counts: work in double and 128 bits, and never pass either end.
        double span = static_cast<double>(m_to) - static_cast<double>(m_from);
        // The cast cuts toward zero, so the number lags behind in both directions: at t = 0.37, 10
        // to 20 shows 13 and 20 to 10 shows 17.
        __int128 v = static_cast<__int128>(m_from) + static_cast<__int128>(span * static_cast<double>(t));
        __int128 lo = std::min(m_from, m_to), hi = std::max(m_from, m_to);
        value = static_cast<long long>(std::clamp(v, lo, hi));
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", value);
    label->displayString(buf);
}
