VERSION 5.00
Begin VB.UserControl ctlAmount 
   BackColor       =   &H00000000&
   ClientHeight    =   615
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   2895
   PropertyPages   =   "ctlAmount.ctx":0000
   ScaleHeight     =   615
   ScaleWidth      =   2895
   ToolboxBitmap   =   "ctlAmount.ctx":0010
   Begin VB.Label lblAmount 
      Alignment       =   1  'Right Justify
      BackStyle       =   0  'Transparent
      Caption         =   "0.00"
      BeginProperty Font 
         Name            =   "Courier New"
         Size            =   18
         Charset         =   0
         Weight          =   700
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      ForeColor       =   &H0000FF00&
      Height          =   495
      Left            =   480
      TabIndex        =   0
      Top             =   60
      Width           =   2355
   End
   Begin VB.Label lblCurrency 
      BackStyle       =   0  'Transparent
      Caption         =   "€"
      ForeColor       =   &H0000C000&
      Height          =   375
      Left            =   60
      TabIndex        =   1
      Top             =   120
      Width           =   375
   End
End
Attribute VB_Name = "ctlAmount"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = True
Attribute VB_Description = "A pole display for amounts: green digits on black."
Option Explicit

Public Event Click()
Attribute Click.VB_Description = "Raised when the display is clicked."
Public Event Overflow(ByVal Value As Currency)

Private Const PROP_VALUE As String = "Value", PROP_DECIMALS As String = "Decimals"
Private mValue As Currency, mDecimals As Integer
Private mBlank As Boolean

Public Property Get Value() As Currency
Attribute Value.VB_Description = "The amount shown."
Attribute Value.VB_ProcData.VB_Invoke_Property = "ppgAmount"
Attribute Value.VB_UserMemId = 0
    Value = mValue
End Property

Public Property Let Value(ByVal NewValue As Currency)
    mValue = NewValue
    PropertyChanged PROP_VALUE
    Redraw
End Property

Public Property Get Decimals() As Integer
Attribute Decimals.VB_ProcData.VB_Invoke_Property = "ppgAmount"
    Decimals = mDecimals
End Property

Public Property Let Decimals(ByVal NewValue As Integer)
    If NewValue < 0 Or NewValue > 4 Then Err.Raise 380
    mDecimals = NewValue
    PropertyChanged PROP_DECIMALS
    Redraw
End Property

Public Property Get ForeColor() As OLE_COLOR
Attribute ForeColor.VB_UserMemId = -513
    ForeColor = lblAmount.ForeColor
End Property

Public Property Let ForeColor(ByVal NewValue As OLE_COLOR)
    lblAmount.ForeColor = NewValue: lblCurrency.ForeColor = NewValue
    PropertyChanged "ForeColor"
End Property

Public Sub Blank()
    mBlank = True
    Redraw
End Sub

Private Sub Redraw()
    Dim Text As String
    If mBlank Then lblAmount.Caption = "": Exit Sub
    Text = FormatNumber(mValue, mDecimals, vbTrue, vbFalse, vbTrue)
    If Len(Text) > 10 Then Text = String$(10, "-"): RaiseEvent Overflow(mValue)
    lblAmount.Caption = Text
End Sub

Private Sub lblAmount_Click()
    RaiseEvent Click
End Sub

Private Sub UserControl_Click()
    RaiseEvent Click
End Sub

Private Sub UserControl_InitProperties()
    mDecimals = 2
    Redraw
End Sub

Private Sub UserControl_ReadProperties(PropBag As PropertyBag)
    mValue = PropBag.ReadProperty(PROP_VALUE, 0)
    mDecimals = PropBag.ReadProperty(PROP_DECIMALS, 2)
    lblAmount.ForeColor = PropBag.ReadProperty("ForeColor", &HFF00&)
    Redraw
End Sub

Private Sub UserControl_WriteProperties(PropBag As PropertyBag)
    PropBag.WriteProperty PROP_VALUE, mValue, 0
    PropBag.WriteProperty PROP_DECIMALS, mDecimals, 2
    PropBag.WriteProperty "ForeColor", lblAmount.ForeColor, &HFF00&
End Sub

Private Sub UserControl_Resize()
    lblAmount.Move lblCurrency.Width + 60, 0, ScaleWidth - lblCurrency.Width - 120, ScaleHeight
End Sub
