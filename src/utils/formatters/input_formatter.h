#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>
#include <memory>

#include "utils/formatters/edit_value.h"

class TextInputFormatter;

// One input formatter as a text field's option in QML: its kind and its setting.
class InputFormatter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY changed)
    // AppPhone only: the phone code; undefined for none.
    Q_PROPERTY(QVariant phoneCode READ phoneCode WRITE setPhoneCode NOTIFY changed)
    // Digital only: the maximum number of digits.
    Q_PROPERTY(int maxDigits READ maxDigits WRITE setMaxDigits NOTIFY changed)
public:
    enum class Kind {
        AppPhone,
        InternationalPhone,
        AustraliaPhone,
        CreditCardNumber,
        ExpiryDate,
        Digital,
        UpperCase,
        LowerCase,
        USDPrice,
        USDRoundPrice,
        // Dollars with up to two digits of cents after a point.
        USDCentsPrice,
        Percent,
        // Refuses white space (it is dropped from what is typed or pasted).
        NoWhitespace,
    };
    Q_ENUM(Kind)

    explicit InputFormatter(QObject* parent = nullptr);
    ~InputFormatter() override;

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    QVariant phoneCode() const { return m_phoneCode; }
    void setPhoneCode(const QVariant& phoneCode);
    int maxDigits() const { return m_maxDigits; }
    void setMaxDigits(int maxDigits);

    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const;

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    Kind m_kind = Kind::UpperCase;
    QVariant m_phoneCode;
    int m_maxDigits;
    std::unique_ptr<TextInputFormatter> m_formatter;
};
