#pragma once
// A label drawn from one picture per character (digits of scores and counters), and its
// formatted kind that can count up or down to a new number.

#include <map>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

// 0: image files; any other value: sprite-frame names.
typedef int QVImageLabelSpriteFileType;
enum { QVImageLabelSpriteFileTypeImage = 0, QVImageLabelSpriteFileTypeFrame = 1 };
// 0 left, 1 centre, any other value right.
typedef int QVImageLabelSpriteTextAlignment;
enum {
    QVImageLabelSpriteTextAlignmentLeft = 0,
    QVImageLabelSpriteTextAlignmentCenter = 1,
    QVImageLabelSpriteTextAlignmentRight = 2,
};

class QVImageLabelSprite : public eng::Node {
public:
    static QVImageLabelSprite* node();
    QVImageLabelSprite() = default;
    ~QVImageLabelSprite() override;
    bool init() override;

    virtual std::string getText() const { return m_text; }
    // Lays the text out with the stored space, file type and alignment.
    virtual void setText(const std::string& text);
    virtual float getSpace() const { return m_space; }
    virtual void setSpace(float space) { m_space = space; }
    virtual QVImageLabelSpriteFileType getFileType() const { return m_fileType; }
    virtual void setFileType(QVImageLabelSpriteFileType type) { m_fileType = type; }
    virtual QVImageLabelSpriteTextAlignment getAlignment() const { return m_alignment; }
    virtual void setAlignment(QVImageLabelSpriteTextAlignment alignment) { m_alignment = alignment; }

    // The picture that shows one character.
    void mapTextWithImageName(char character, const std::string& imageName);
    void mapTextWithImageName(const std::string& character, const std::string& imageName);
    // Stores the four values and lays the text out: one sprite per mapped character, side
    // by side with `space` between them, the row placed by the alignment around x = 0. A
    // one-character text is laid out without the space. Characters without a picture (or
    // whose picture cannot be loaded) are skipped and logged. The same four values again keep
    // the sprites as they are.
    void setTextWithSpace(const std::string& text, float space, QVImageLabelSpriteFileType fileType,
                          QVImageLabelSpriteTextAlignment alignment);
    // Number of character sprites shown.
    size_t getImageLabelCount() const { return m_sprites.size(); }
    eng::Sprite* getImageLabel(size_t index) const { return index < m_sprites.size() ? m_sprites[index] : nullptr; }
    // Sets the anchor of the character sprites; the label's own anchor stays as it is.
    void setAnchorPoint(const eng::Vec2& point) override;
    const eng::Vec2& getDigitAnchor() const { return m_digitAnchor; }

protected:
    void clearSprites();

    std::vector<eng::Sprite*> m_sprites;
    std::map<std::string, std::string> m_characterMap;
    eng::Vec2 m_digitAnchor;
    std::string m_text;
    float m_space = 0;
    QVImageLabelSpriteFileType m_fileType = QVImageLabelSpriteFileTypeImage;
    QVImageLabelSpriteTextAlignment m_alignment = QVImageLabelSpriteTextAlignmentLeft;
    // False until laid out, and again once a picture or the anchor changes.
    bool m_laidOut = false;
};

class QVImageLabelSpriteFormated : public QVImageLabelSprite {
public:
    static constexpr int kCountActionTag = 1;

    static QVImageLabelSpriteFormated* create(QVImageLabelSpriteFileType fileType,
                                              QVImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                              unsigned remainder);
    bool init(QVImageLabelSpriteFileType fileType, QVImageLabelSpriteTextAlignment alignment, unsigned maxLength,
              unsigned remainder);
    using QVImageLabelSprite::init;

    // The last value set (not what a running count shows).
    std::string getText() const override { return m_valueText; }
    // A new value shows at once.
    void setText(const std::string& text) override;
    // Counts from the last value set (0 when none) to `text` over `duration` seconds; with
    // duration 0 the value shows at once. A running count stops where it stands.
    virtual void setText(const std::string& text, float duration);
    virtual unsigned getMaxLength() const { return m_maxLength; }
    virtual void setMaxLength(unsigned length) { m_maxLength = length; }
    virtual unsigned getRemainder() const { return m_remainder; }
    virtual void setRemainder(unsigned remainder) { m_remainder = remainder; }

    // Shows a text without changing the value.
    void displayString(const std::string& text);
    // What the label shows now.
    std::string getShownText() const { return QVImageLabelSprite::getText(); }

private:
    std::string m_valueText;
    unsigned m_maxLength = 0;
    unsigned m_remainder = 0;
};

// Counts a formatted label from one integer to another.
class QVImageLabelSpriteFromTo : public eng::ActionInterval {
public:
    static QVImageLabelSpriteFromTo* create(float duration, long long from, long long to);
    bool init(float duration, long long from, long long to) { return initWithDuration(duration, from, to); }
    bool initWithDuration(float duration, long long from, long long to);
    QVImageLabelSpriteFromTo* clone() const override;
    QVImageLabelSpriteFromTo* reverse() const override;
    void startWithTarget(eng::Node* target) override;
    // value = from + the whole part of (to - from) * t; the end shows `to` exactly.
    void update(float t) override;

    long long getFrom() const { return m_from; }
    long long getTo() const { return m_to; }

private:
    long long m_from = 0;
    long long m_to = 0;
};
