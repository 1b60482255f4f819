// SPDX-License-Identifier: MIT
#include "ui/calc.h"

#include <QByteArray>

using namespace Vcl;

TCalc *Calc;

TCalc::TCalc(TComponent *Owner) : TFormOf(Owner)
{
}

std::array<TCheckBox *, estimate::checkBoxCount> TCalc::checkBoxes() const
{
    return {CheckBox1, CheckBox2,  CheckBox3,  CheckBox4,  CheckBox5,  CheckBox6,  CheckBox7, CheckBox8,
            CheckBox9, CheckBox10, CheckBox11, CheckBox12, CheckBox13, CheckBox14, CheckBox15};
}

std::array<TEdit *, estimate::numberFieldCount> TCalc::numberFields() const
{
    return {Edit1, Edit2, Edit3, Edit4};
}

std::array<TRadioButton *, estimate::variantCount> TCalc::variants() const
{
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
}

void TCalc::BitBtn2Click(TObject *)
{
    Edit->Clear();

    estimate::Options options;
    const auto boxes = checkBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        options.checkBoxes[i] = boxes[i]->Checked;

    const auto fields = numberFields();
    std::array<QByteArray, estimate::numberFieldCount> texts; // alive while the estimate reads them
    for (std::size_t i = 0; i < fields.size(); ++i) {
        texts[i] = String(fields[i]->Text).toUtf8();
        options.edits[i] = std::string_view(texts[i].constData(), texts[i].size());
    }

    const auto choices = variants();
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i]->Checked)
            options.radioButton = static_cast<int>(i) + 1;

    estimate::estimateCost(options, [this](std::string_view line) {
        Edit->Lines->Add(String::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    });
}

void TCalc::BitBtn1Click(TObject *)
{
    Edit->Clear();
    for (TCheckBox *box : checkBoxes())
        box->Checked = false;
    RadioButton1->Checked = true;
    // The count of goods too, so that nothing typed stays behind.
    for (TEdit *field : numberFields())
        field->Clear();
}

void TCalc::BitBtn3Click(TObject *)
{
    Close();
}
