// SPDX-License-Identifier: MIT
#pragma once

#include "estimate/estimate.h"
#include "vcl/application.h"
#include "vcl/controls.h"
#include "vcl/form.h"

#include <array>

// The calculator window. Its controls, their places, texts and start states
// come from the form description TCALC; the members below are bound to them
// by name, and the buttons to the handlers by name.
class TCalc : public Vcl::TFormOf<TCalc>
{
    Q_OBJECT

public:
    explicit TCalc(Vcl::TComponent *Owner);

    Vcl::TGroupBox *const GroupBox1 = Published<Vcl::TGroupBox>("GroupBox1");
    Vcl::TPanel *const Panel1 = Published<Vcl::TPanel>("Panel1");
    Vcl::TCheckBox *const CheckBox1 = Published<Vcl::TCheckBox>("CheckBox1");
    Vcl::TCheckBox *const CheckBox7 = Published<Vcl::TCheckBox>("CheckBox7");
    Vcl::TCheckBox *const CheckBox8 = Published<Vcl::TCheckBox>("CheckBox8");
    Vcl::TCheckBox *const CheckBox9 = Published<Vcl::TCheckBox>("CheckBox9");
    Vcl::TCheckBox *const CheckBox10 = Published<Vcl::TCheckBox>("CheckBox10");
    Vcl::TCheckBox *const CheckBox11 = Published<Vcl::TCheckBox>("CheckBox11");
    Vcl::TCheckBox *const CheckBox12 = Published<Vcl::TCheckBox>("CheckBox12");
    Vcl::TEdit *const Edit1 = Published<Vcl::TEdit>("Edit1");
    Vcl::TEdit *const Edit2 = Published<Vcl::TEdit>("Edit2");
    Vcl::TEdit *const Edit3 = Published<Vcl::TEdit>("Edit3");
    Vcl::TLabel *const Label1 = Published<Vcl::TLabel>("Label1");
    Vcl::TLabel *const Label2 = Published<Vcl::TLabel>("Label2");
    Vcl::TLabel *const Label3 = Published<Vcl::TLabel>("Label3");
    Vcl::TGroupBox *const GroupBox2 = Published<Vcl::TGroupBox>("GroupBox2");
    Vcl::TRadioButton *const RadioButton1 = Published<Vcl::TRadioButton>("RadioButton1");
    Vcl::TRadioButton *const RadioButton2 = Published<Vcl::TRadioButton>("RadioButton2");
    Vcl::TRadioButton *const RadioButton3 = Published<Vcl::TRadioButton>("RadioButton3");
    Vcl::TRadioButton *const RadioButton4 = Published<Vcl::TRadioButton>("RadioButton4");
    Vcl::TRadioButton *const RadioButton5 = Published<Vcl::TRadioButton>("RadioButton5");
    Vcl::TRadioButton *const RadioButton6 = Published<Vcl::TRadioButton>("RadioButton6");
    Vcl::TCheckBox *const CheckBox13 = Published<Vcl::TCheckBox>("CheckBox13");
    Vcl::TEdit *const Edit4 = Published<Vcl::TEdit>("Edit4");
    Vcl::TLabel *const Label4 = Published<Vcl::TLabel>("Label4");
    Vcl::TPanel *const Panel2 = Published<Vcl::TPanel>("Panel2");
    Vcl::TBitBtn *const BitBtn1 = Published<Vcl::TBitBtn>("BitBtn1");
    Vcl::TBitBtn *const BitBtn2 = Published<Vcl::TBitBtn>("BitBtn2");
    Vcl::TBitBtn *const BitBtn3 = Published<Vcl::TBitBtn>("BitBtn3");
    Vcl::TPanel *const Panel3 = Published<Vcl::TPanel>("Panel3");
    Vcl::TRichEdit *const Edit = Published<Vcl::TRichEdit>("Edit");
    Vcl::TGroupBox *const GroupBox3 = Published<Vcl::TGroupBox>("GroupBox3");
    Vcl::TCheckBox *const CheckBox2 = Published<Vcl::TCheckBox>("CheckBox2");
    Vcl::TCheckBox *const CheckBox3 = Published<Vcl::TCheckBox>("CheckBox3");
    Vcl::TCheckBox *const CheckBox4 = Published<Vcl::TCheckBox>("CheckBox4");
    Vcl::TCheckBox *const CheckBox14 = Published<Vcl::TCheckBox>("CheckBox14");
    Vcl::TCheckBox *const CheckBox6 = Published<Vcl::TCheckBox>("CheckBox6");
    Vcl::TCheckBox *const CheckBox5 = Published<Vcl::TCheckBox>("CheckBox5");
    Vcl::TCheckBox *const CheckBox15 = Published<Vcl::TCheckBox>("CheckBox15");
    Vcl::TStatusBar *const StatusBar1 = Published<Vcl::TStatusBar>("StatusBar1");

public Q_SLOTS:
    void BitBtn3Click(Vcl::TObject *Sender); // "Выход"
    void BitBtn1Click(Vcl::TObject *Sender); // "Очистить"
    void BitBtn2Click(Vcl::TObject *Sender); // "Подсчитать"

private:
    // CheckBox1 to CheckBox15, Edit1 to Edit4, RadioButton1 to RadioButton6,
    // each in number order.
    std::array<Vcl::TCheckBox *, estimate::checkBoxCount> checkBoxes() const;
    std::array<Vcl::TEdit *, estimate::numberFieldCount> numberFields() const;
    std::array<Vcl::TRadioButton *, estimate::variantCount> variants() const;
};

extern TCalc *Calc;
