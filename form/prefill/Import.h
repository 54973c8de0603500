#pragma once

// Importing a pre-filled-data file: vetting it against the mapping template "ovixtempl.txt",
// reading it into a new, empty return, tidying each person's records, and finding such files in
// the data directory. The model root's operations of the same names ask it (ZQCGOM).

#include <filesystem>
#include <string>
#include <vector>

#include "form/return/OvixSectie.h"
#include "xml/XmlDocument.h"

class ZQCVoorinvulImport : public CVoorinvulImport {
public:
    // The results of an import.
    enum Resultaat : int {
        kOnleesbaar = 1,         // unreadable, invalid or refused by the model (message 2113)
        kVerkeerdJaar = 2,       // no data of this tax year (message 2114)
        kBestaandeAangifte = 3,  // the declarant's existing return was opened instead
        kGeenBestand = 4,        // no file named
        kGeimporteerd = CVoorinvulImport::kGeimporteerd,
    };
    static constexpr int kMeldingBestaat = 2111;
    static constexpr int kMeldingOnleesbaar = 2113;
    static constexpr int kMeldingVerkeerdJaar = 2114;

    // The one import the model root asks.
    static ZQCVoorinvulImport& Get();

    int ImportVoorinvulGegevens(const char* file) override;
    bool IsValidVoorinvulBestand(XmlDocumentController* document) override;
    void AnalyseOvixDataFiles(int& count, std::string& path) override;
    bool VIB_GetInfo(const char* file, char* name, char* number, char* partnerName,
                     char* partnerNumber, int& year, int& productType, char* kind) override;
    // After Yes to importing over an existing return (2111), a save over that return asks
    // first, naming the copy it makes, and on Yes keeps the old file as a new file of the first
    // free name of "<name>.bak", "<name>.bak2", ... (an earlier copy, a link or anything else
    // of that name stays as it is); No, or a copy that fails, keeps the return as it is and
    // nothing is written. Asked once per import.
    bool MagBestandVervangen(const char* file) override;

    // No check of the fiscal content beyond the template's.
    static bool VIB_CheckFiscaliteit(XmlDocumentController*) { return true; }
    // Copies at most size - 1 characters of source into target and ends them with a NUL; false
    // without a target, with a size below 1, or without a source text (target then empty).
    static bool CopyDataIntoBuffer(const char* source, char* target, int size);
    // The identifier of this tax year's data: "ZQPV" and the year.
    static std::string DocumentKenmerk(int jaar);
    // Why the last file that was read was refused, in words for the taxpayer (shown below
    // message 2113); empty when it was not refused.
    const std::string& Reden() const { return reden; }
    // Why the data document was refused by the reader, in words for the taxpayer.
    static std::string RedenVan(const XmlRefusal& refusal, int jaar);
    // The checks across values that no single value's check can make: the partner's number is
    // not the declarant's, a relation names another person than its own section's, ends on or
    // after its begin, and one person's relation of one code does not overlap another of that
    // person and code. Empty when the document passes, else why not.
    static std::string Samenhang(const WxXmlNode* root);

private:
    // Reads the file into a new, empty return: 1, 2 or 5, with its message queued.
    int Lees(const char* file);
    // The post-import steps of both persons, the declarant's first.
    static void NaImport();

    // The existing return file of the declarant that the import was asked over (the name a
    // save gives the return).
    std::vector<std::filesystem::path> bewaakt;
    std::string reden;
};
