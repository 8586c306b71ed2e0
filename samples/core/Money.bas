Attribute VB_Name = "modMoney"
Option Explicit

' Rounding the way the tax office wants it, and the VAT split of a receipt.

Public Enum RoundMode
    roundHalfUp = 0
    roundHalfEven = 1
    roundDown = 2
End Enum

Public Type VatSplit
    Net As Currency
    Vat As Currency
    Gross As Currency
    Rate As Double
End Type

Public Const VAT_STANDARD As Double = 0.2, VAT_REDUCED As Double = 0.05

Public Function RoundMoney(ByVal Amount As Currency, Optional ByVal Mode As RoundMode = roundHalfUp) As Currency
    Dim Cents As Currency
    Cents = Amount * 100
    Select Case Mode
        Case roundHalfUp: RoundMoney = Int(Cents + 0.5) / 100
        Case roundHalfEven: RoundMoney = CCur(Round(Cents)) / 100
        Case Else: RoundMoney = Fix(Cents) / 100
    End Select
End Function

Public Function SplitGross(ByVal Gross As Currency, ByVal Rate As Double) As VatSplit
    Dim Result As VatSplit
    With Result
        .Gross = Gross
        .Rate = Rate
        .Net = RoundMoney(Gross / (1 + Rate))
        .Vat = .Gross - .Net
    End With
    SplitGross = Result
End Function
