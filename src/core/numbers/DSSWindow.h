#pragma once
// "Digital Signature Standard DSS": the signer's steps one command at a time: the public
// key b = g^a mod p, the inverse of the random k modulo q, the signature (r, s) of a hash
// given in hexadecimal, and the verifier's test; the global keys, local keys, signature
// and hash travel as text files.
#include <initializer_list>
#include <string>
#include <vector>

#include "numbers/NumberField.h"

namespace qor {

class Tdssform : public NumberTool {
public:
    explicit Tdssform(Workbench& wb);

    void Create1Click();  // shows the key window
    void CreatePublicLocalKey1Click();
    void Save1Click();  // the local keys a, b
    void Load1Click();
    void LoadGlobalKeys1Click();
    void LoadHashValue1Click();
    void InvertRandomNumber1Click();
    void Create2Click();  // signs
    void Test1Click();
    void Save2Click();  // the signature r, s
    void Load2Click();

private:
    // Empties "sts" and writes the message of each empty field into it; true when none is.
    bool inputsPresent(std::initializer_list<Check> checks);
    std::string hashNumber() const;
    // The fields' labels as a message lists them: "r and s".
    std::string labels(const std::vector<const char*>& fields) const;
    void saveFields(std::vector<const char*> fields, const char* what, bool secret);
    // Fills the fields from the first lines of a chosen file, or leaves them all as they are.
    void loadFields(std::vector<const char*> fields, const char* what);
};

}  // namespace qor
