#pragma once

#include "application.h"
#include "controls.h"
#include "estimate.h"
#include "form.h"

#include <array>

// The calculator window. Its controls, their places, texts and start states
// come from the form description TCALC; the members below are bound to them
// by name, and the buttons to the handlers by name.
class TCalc : public TFormOf<TCalc>
{
    Q_OBJECT

public:
    explicit TCalc(TComponent *Owner);

    TGroupBox *const GroupBox1 = Published<TGroupBox>("GroupBox1");
    TPanel *const Panel1 = Published<TPanel>("Panel1");
    TCheckBox *const CheckBox1 = Published<TCheckBox>("CheckBox1");
    TCheckBox *const CheckBox7 = Published<TCheckBox>("CheckBox7");
    TCheckBox *const CheckBox8 = Published<TCheckBox>("CheckBox8");
    TCheckBox *const CheckBox9 = Published<TCheckBox>("CheckBox9");
    TCheckBox *const CheckBox10 = Published<TCheckBox>("CheckBox10");
    TCheckBox *const CheckBox11 = Published<TCheckBox>("CheckBox11");
    TCheckBox *const CheckBox12 = Published<TCheckBox>("CheckBox12");
    TEdit *const Edit1 = Published<TEdit>("Edit1");
    TEdit *const Edit2 = Published<TEdit>("Edit2");
    TEdit *const Edit3 = Published<TEdit>("Edit3");
    TLabel *const Label1 = Published<TLabel>("Label1");
    TLabel *const Label2 = Published<TLabel>("Label2");
    TLabel *const Label3 = Published<TLabel>("Label3");
    TGroupBox *const GroupBox2 = Published<TGroupBox>("GroupBox2");
    TRadioButton *const RadioButton1 = Published<TRadioButton>("RadioButton1");
    TRadioButton *const RadioButton2 = Published<TRadioButton>("RadioButton2");
    TRadioButton *const RadioButton3 = Published<TRadioButton>("RadioButton3");
    TRadioButton *const RadioButton4 = Published<TRadioButton>("RadioButton4");
    TRadioButton *const RadioButton5 = Published<TRadioButton>("RadioButton5");
    TRadioButton *const RadioButton6 = Published<TRadioButton>("RadioButton6");
    TCheckBox *const CheckBox13 = Published<TCheckBox>("CheckBox13");
    TEdit *const Edit4 = Published<TEdit>("Edit4");
    TLabel *const Label4 = Published<TLabel>("Label4");
    TPanel *const Panel2 = Published<TPanel>("Panel2");
    TBitBtn *const BitBtn1 = Published<TBitBtn>("BitBtn1");
    TBitBtn *const BitBtn2 = Published<TBitBtn>("BitBtn2");
    TBitBtn *const BitBtn3 = Published<TBitBtn>("BitBtn3");
    TPanel *const Panel3 = Published<TPanel>("Panel3");
    TRichEdit *const Edit = Published<TRichEdit>("Edit");
    TGroupBox *const GroupBox3 = Published<TGroupBox>("GroupBox3");
    TCheckBox *const CheckBox2 = Published<TCheckBox>("CheckBox2");
    TCheckBox *const CheckBox3 = Published<TCheckBox>("CheckBox3");
    TCheckBox *const CheckBox4 = Published<TCheckBox>("CheckBox4");
    TCheckBox *const CheckBox14 = Published<TCheckBox>("CheckBox14");
    TCheckBox *const CheckBox6 = Published<TCheckBox>("CheckBox6");
    TCheckBox *const CheckBox5 = Published<TCheckBox>("CheckBox5");
    TCheckBox *const CheckBox15 = Published<TCheckBox>("CheckBox15");
    TStatusBar *const StatusBar1 = Published<TStatusBar>("StatusBar1");

public Q_SLOTS:
    void BitBtn3Click(TObject *Sender); // "Выход"
    void BitBtn1Click(TObject *Sender); // "Очистить"
    void BitBtn2Click(TObject *Sender); // "Подсчитать"

private:
    // CheckBox1 to CheckBox15, Edit1 to Edit4, RadioButton1 to RadioButton6,
    // each in number order.
    std::array<TCheckBox *, estimate::checkBoxCount> checkBoxes() const;
    std::array<TEdit *, estimate::numberFieldCount> numberFields() const;
    std::array<TRadioButton *, estimate::variantCount> variants() const;
};

extern TCalc *Calc;
