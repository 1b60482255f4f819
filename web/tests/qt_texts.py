# SPDX-License-Identifier: MIT
"""Qt's texts in Russian as the layer's catalogue (vcl/qt_ru.ts) has them."""
import os
import xml.etree.ElementTree as ElementTree

CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "vcl", "qt_ru.ts")


def translations(context):
    """{source: translation} of the context's messages."""
    return {message.findtext("source"): message.findtext("translation")
            for found in ElementTree.parse(CATALOGUE).getroot().iter("context") if found.findtext("name") == context
            for message in found.iter("message")}
