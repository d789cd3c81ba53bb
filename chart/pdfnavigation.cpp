// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that uses qpdf. Built as C++17: qpdf 11.3's headers hold a vector of a type not
// yet complete, which clang (and so clang-tidy) refuses in C++20.
#include "pdfnavigation.h"

#define POINTERHOLDER_TRANSITION 4 // qpdf's new interface only
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

using Object = QPDFObjectHandle;

Object name(const char *name)
{
    return Object::newName(name);
}

Object words(const QString &text)
{
    return Object::newUnicodeString(text.toStdString());
}

// A box in points from the paper's upper-left corner, as a PDF rectangle on a page `height`
// points high.
Object rectangle(const QRectF &box, double height)
{
    Object rect = Object::newArray();
    rect.appendItem(Object::newReal(box.left(), 2));
    rect.appendItem(Object::newReal(height - box.bottom(), 2));
    rect.appendItem(Object::newReal(box.right(), 2));
    rect.appendItem(Object::newReal(height - box.top(), 2));
    return rect;
}

// A destination: the page from its top, as wide as the window, which suits a phone.
Object destination(const Object &page, double height)
{
    Object dest = Object::newArray();
    dest.appendItem(page);
    dest.appendItem(name("/FitH"));
    dest.appendItem(Object::newReal(height, 2));
    return dest;
}

Object link(const PdfLink &item, std::vector<QPDFPageObjectHelper> &pages, double height)
{
    Object annotation = Object::newDictionary();
    annotation.replaceKey("/Type", name("/Annot"));
    annotation.replaceKey("/Subtype", name("/Link"));
    annotation.replaceKey("/Rect", rectangle(item.box, height));
    Object noBorder = Object::newArray();
    for (int i = 0; i < 3; ++i)
        noBorder.appendItem(Object::newInteger(0));
    annotation.replaceKey("/Border", noBorder);
    annotation.replaceKey("/Contents", words(item.words));
    if (!item.uri.isEmpty()) {
        Object action = Object::newDictionary();
        action.replaceKey("/S", name("/URI"));
        action.replaceKey("/URI", Object::newString(item.uri.toStdString()));
        annotation.replaceKey("/A", action);
    } else {
        annotation.replaceKey("/Dest", destination(pages[size_t(item.target)].getObjectHandle(), height));
    }
    return annotation;
}

// The entries in order, each leading to its page.
Object outline(QPDF &pdf, const QList<PdfBookmark> &bookmarks, std::vector<QPDFPageObjectHelper> &pages, double height)
{
    Object root = pdf.makeIndirectObject(Object::newDictionary());
    root.replaceKey("/Type", name("/Outlines"));
    std::vector<Object> entries;
    for (const PdfBookmark &bookmark : bookmarks) {
        Object entry = pdf.makeIndirectObject(Object::newDictionary());
        entry.replaceKey("/Title", words(bookmark.title));
        entry.replaceKey("/Parent", root);
        entry.replaceKey("/Dest", destination(pages[size_t(bookmark.page)].getObjectHandle(), height));
        if (!entries.empty()) {
            entry.replaceKey("/Prev", entries.back());
            entries.back().replaceKey("/Next", entry);
        }
        entries.push_back(entry);
    }
    root.replaceKey("/First", entries.front());
    root.replaceKey("/Last", entries.back());
    root.replaceKey("/Count", Object::newInteger(qint64(entries.size())));
    return root;
}

// Qt's content of a page, each text object of it marked as content of its own, numbered in the
// order painted, which is the chart's reading order, and everything else, the pictures and the
// swatches, whose words stand beside them, as an artifact. The page's first text is its title,
// its last three the footer's, which is pagination.
class TextMarker : public QPDFObjectHandle::TokenFilter
{
public:
    explicit TextMarker(int texts)
        : m_texts(texts)
    { }

    void handleToken(QPDFTokenizer::Token const &token) override
    {
        if (!m_started) {
            write("/Artifact BMC\n");
            m_started = true;
        }
        const bool word = token.getType() == QPDFTokenizer::tt_word;
        if (word && token.getValue() == "BT") {
            if (m_text >= m_texts - FooterTexts)
                write("EMC\n/Artifact <</Type /Pagination>> BDC\n");
            else
                write("EMC\n/" + std::string(m_text == 0 ? "H1" : "P") + " <</MCID " + std::to_string(m_marked++)
                      + ">> BDC\n");
            ++m_text;
        }
        writeToken(token);
        if (word && token.getValue() == "ET")
            write("\nEMC\n/Artifact BMC\n");
    }

    void handleEOF() override { write("\nEMC\n"); }

    static constexpr int FooterTexts = 3;

private:
    int m_texts;
    int m_text = 0;
    int m_marked = 0;
    bool m_started = false;
};

// Counts a page's text objects.
class TextCounter : public QPDFObjectHandle::TokenFilter
{
public:
    void handleToken(QPDFTokenizer::Token const &token) override
    {
        count += token.getType() == QPDFTokenizer::tt_word && token.getValue() == "BT";
    }

    int count = 0;
};

// The page's text marked, with a structure element for each marked text under the document's:
// the title a heading, the others paragraphs.
void tagPage(QPDF &pdf, QPDFPageObjectHelper &page, int pageIndex, Object &document, Object &parents)
{
    TextCounter counter;
    page.filterContents(&counter);
    if (counter.count <= TextMarker::FooterTexts)
        return;
    TextMarker marker(counter.count);
    Pl_Buffer marked("marked content");
    page.filterContents(&marker, &marked);
    Object pageObject = page.getObjectHandle();
    const std::shared_ptr<Buffer> content = marked.getBufferSharedPointer();
    pageObject.replaceKey(
        "/Contents",
        Object::newStream(&pdf, std::string(reinterpret_cast<const char *>(content->getBuffer()), content->getSize())));
    pageObject.replaceKey("/StructParents", Object::newInteger(pageIndex));
    pageObject.replaceKey("/Tabs", name("/S"));
    Object elements = Object::newArray();
    for (int mcid = 0; mcid < counter.count - TextMarker::FooterTexts; ++mcid) {
        Object element = pdf.makeIndirectObject(Object::newDictionary());
        element.replaceKey("/Type", name("/StructElem"));
        element.replaceKey("/S", name(mcid == 0 ? "/H1" : "/P"));
        element.replaceKey("/P", document);
        element.replaceKey("/Pg", pageObject);
        element.replaceKey("/K", Object::newInteger(mcid));
        document.getKey("/K").appendItem(element);
        elements.appendItem(element);
    }
    parents.appendItem(Object::newInteger(pageIndex));
    parents.appendItem(elements);
}

// The structure of the whole document, page by page in order.
void tag(QPDF &pdf, std::vector<QPDFPageObjectHelper> &pages)
{
    Object tree = pdf.makeIndirectObject(Object::newDictionary());
    tree.replaceKey("/Type", name("/StructTreeRoot"));
    Object document = pdf.makeIndirectObject(Object::newDictionary());
    document.replaceKey("/Type", name("/StructElem"));
    document.replaceKey("/S", name("/Document"));
    document.replaceKey("/P", tree);
    document.replaceKey("/K", Object::newArray());
    Object parents = Object::newArray();
    for (size_t p = 0; p < pages.size(); ++p)
        tagPage(pdf, pages[p], int(p), document, parents);
    tree.replaceKey("/K", document);
    Object parentTree = Object::newDictionary();
    parentTree.replaceKey("/Nums", parents);
    tree.replaceKey("/ParentTree", pdf.makeIndirectObject(parentTree));
    tree.replaceKey("/ParentTreeNextKey", Object::newInteger(qint64(pages.size())));
    Object root = pdf.getRoot();
    root.replaceKey("/StructTreeRoot", tree);
    Object markInfo = Object::newDictionary();
    markInfo.replaceKey("/Marked", Object::newBool(true));
    root.replaceKey("/MarkInfo", markInfo);
}

} // namespace

std::optional<QByteArray> withPdfNavigation(const QByteArray &written, const PdfNavigation &navigation)
{
    try {
        QPDF pdf;
        pdf.processMemoryFile("chart", written.constData(), size_t(written.size()));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        if (pages.size() != size_t(navigation.pages) || pages.empty())
            return std::nullopt;
        Object root = pdf.getRoot();
        for (size_t p = 0; p < pages.size(); ++p) {
            Object page = pages[p].getObjectHandle();
            const double height = pages[p].getMediaBox().getArrayItem(3).getNumericValue();
            Object annotations = Object::newArray();
            for (const PdfLink &item : navigation.links) {
                if (item.page == int(p))
                    annotations.appendItem(pdf.makeIndirectObject(link(item, pages, height)));
            }
            if (annotations.getArrayNItems() > 0)
                page.replaceKey("/Annots", annotations);
        }
        tag(pdf, pages);
        const double height = pages.front().getMediaBox().getArrayItem(3).getNumericValue();
        root.replaceKey("/Outlines", outline(pdf, navigation.outline, pages, height));
        root.replaceKey("/PageMode", name("/UseOutlines"));
        root.replaceKey("/Lang", Object::newString("ru"));
        Object preferences = Object::newDictionary();
        preferences.replaceKey("/DisplayDocTitle", Object::newBool(true));
        root.replaceKey("/ViewerPreferences", preferences);

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setDeterministicID(true); // the same chart, the same file
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(out->getBuffer()), qsizetype(out->getSize()));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}
