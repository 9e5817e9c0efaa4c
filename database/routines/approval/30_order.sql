-- Whose turn it is in a sequential set.

-- The approver rows of one document: a leave document by its number, any other by employee and payment period.
CREATE OR REPLACE FUNCTION PY_ApproverRows(docKind text, employee text, pmt integer, document text)
RETURNS TABLE (ApproverNo smallint, GroupNo smallint, Approved smallint) LANGUAGE sql STABLE AS $$
    SELECT ApproverNo, GroupNo, Approved FROM PY_PayrollApproval
    WHERE docKind = 'PY' AND EmpID = employee AND PmtID = pmt
    UNION ALL
    SELECT ApproverNo, GroupNo, Approved FROM PY_ADPayrollApproval
    WHERE docKind = 'PA' AND EmpID = employee AND PmtID = pmt
    UNION ALL
    SELECT ApproverNo, GroupNo, Approved FROM PY_LoanApproval
    WHERE docKind = 'PN' AND EmpID = employee AND PmtID = pmt
    UNION ALL
    SELECT ApproverNo, GroupNo, Approved FROM PY_LeaveApproval
    WHERE docKind = 'PL' AND DocNo = document
$$;

CREATE OR REPLACE FUNCTION PY_AnySetGoesByGroup() RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT FROM KVAPPROVALSETDTL WHERE Sequential = 1 AND GroupApproval <> 0)
$$;

-- In a sequential set by group, a group approves after every earlier one and unapproves after every later one.
CREATE OR REPLACE FUNCTION PY_IsGroupsTurn(docKind text, employee text, pmt integer, document text, ownGroup integer,
                                           approving boolean) RETURNS boolean LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN NOT EXISTS (
        SELECT FROM PY_ApprovalRules(employee, docKind) rules, PY_ApproverRows(docKind, employee, pmt, document) other
        WHERE rules.Sequential = 1 AND rules.GroupApproval <> 0
          AND CASE WHEN approving THEN other.GroupNo < ownGroup AND other.Approved = 0
                   ELSE other.GroupNo > ownGroup AND other.Approved = 1 END);
END $$;

-- Whether an approver may approve now, under either kind of order.
CREATE OR REPLACE FUNCTION PY_IsApproversTurn(docKind text, employee text, pmt integer, document text, ownNo integer,
                                              ownGroup integer) RETURNS boolean LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN NOT EXISTS (
        SELECT FROM PY_ApprovalRules(employee, docKind) rules, PY_ApproverRows(docKind, employee, pmt, document) other
        WHERE rules.Sequential = 1 AND other.Approved = 0
          AND CASE rules.GroupApproval WHEN 0 THEN other.ApproverNo = ownNo - 1 ELSE other.GroupNo < ownGroup END);
END $$;

CREATE OR REPLACE FUNCTION KV_AllowedToApprove(employee text, pmt integer, docKind text, ownNo integer,
                                               ownGroup integer) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT PY_IsGroupsTurn(docKind, employee, pmt, NULL, ownGroup, true)::integer
$$;

CREATE OR REPLACE FUNCTION KV_AllowedToUnapprove(employee text, pmt integer, docKind text, ownGroup integer)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT PY_IsGroupsTurn(docKind, employee, pmt, NULL, ownGroup, false)::integer
$$;

CREATE OR REPLACE FUNCTION PY_KV_AllowedToApprove(document text, docKind text, ownNo integer, ownGroup integer)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT PY_IsGroupsTurn(docKind, (SELECT EmpID FROM PY_Leave WHERE DocNo = document), NULL, document, ownGroup,
                           true)::integer
$$;

CREATE OR REPLACE FUNCTION PY_KV_AllowedToUnapprove(document text, docKind text, ownGroup integer)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT PY_IsGroupsTurn(docKind, (SELECT EmpID FROM PY_Leave WHERE DocNo = document), NULL, document, ownGroup,
                           false)::integer
$$;
